/*
 * Builds triangle meshes from primitive shapes (surfaces of revolution, ellipsoids, boxes,
 * extruded polygons, tubes and noisy blobs) and writes them as OBJ text. The corner list grows
 * only through triangle(), which drops degenerate triangles and orders each triangle's corners so
 * its winding agrees with its corner normals, so each shape here adds whole triangles of three
 * Corners. Xform is a 3x3 matrix plus a translation. Shapes built in a local builder reach this
 * one through append, which maps positions with point() and normals with normal() and runs
 * triangle() again. lathe is the base that ellipsoid and flatLathe build on, and sharpLoop
 * prepares profiles with creases for it.
 */
#include "MeshBuilder.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "Random.h"

Xform Xform::translate(const Vec3& t) {
    Xform x;
    x.t = t;
    return x;
}

Xform Xform::scale(double sx, double sy, double sz) {
    Xform x;
    x.m[0][0] = sx;
    x.m[1][1] = sy;
    x.m[2][2] = sz;
    return x;
}

// Right-handed turn about x: +y turns towards +z. rotateX(kPi) therefore maps +y to -y, which
// alignY uses.
Xform Xform::rotateX(double a) {
    Xform x;
    double c = std::cos(a), s = std::sin(a);
    x.m[1][1] = c;
    x.m[1][2] = -s;
    x.m[2][1] = s;
    x.m[2][2] = c;
    return x;
}

// Same sense as glRotatef(degrees, 0, 1, 0): +z turns towards +x.
Xform Xform::rotateY(double a) {
    Xform x;
    double c = std::cos(a), s = std::sin(a);
    x.m[0][0] = c;
    x.m[0][2] = s;
    x.m[2][0] = -s;
    x.m[2][2] = c;
    return x;
}

// A positive angle turns +x towards +y.
Xform Xform::rotateZ(double a) {
    Xform x;
    double c = std::cos(a), s = std::sin(a);
    x.m[0][0] = c;
    x.m[0][1] = -s;
    x.m[1][0] = s;
    x.m[1][1] = c;
    return x;
}

// Rotation, with no translation, that takes +y onto the normalised direction. It uses Rodrigues'
// formula about the axis y × d, with s the sine and c = d.y the cosine of the angle between them.
// Example: direction (1,0,0) gives axis (0,0,-1), s = 1, c = 0 and m[0][1] = 1, so (0,1,0) maps to
// (1,0,0).
Xform Xform::alignY(const Vec3& direction) {
    Vec3 d = direction.unit();
    Vec3 axis = Vec3(0, 1, 0).cross(d);
    double s = axis.length();
    double c = d.y;
    Xform x;
    // With the direction already along y the axis is undefined. +y keeps the identity, and -y gets
    // a half turn about x.
    if (s < 1e-12) {
        if (c < 0) x = Xform::rotateX(kPi);
        return x;
    }
    Vec3 k = axis * (1.0 / s);
    double v = 1 - c;
    x.m[0][0] = c + k.x * k.x * v;
    x.m[0][1] = k.x * k.y * v - k.z * s;
    x.m[0][2] = k.x * k.z * v + k.y * s;
    x.m[1][0] = k.y * k.x * v + k.z * s;
    x.m[1][1] = c + k.y * k.y * v;
    x.m[1][2] = k.y * k.z * v - k.x * s;
    x.m[2][0] = k.z * k.x * v - k.y * s;
    x.m[2][1] = k.z * k.y * v + k.x * s;
    x.m[2][2] = c + k.z * k.z * v;
    return x;
}

// Composes so that (A * B).point(p) equals A.point(B.point(p)), with B applied first. For example,
// translate(centre) * scale(r) scales about the origin and then moves to centre.
Xform Xform::operator*(const Xform& o) const {
    Xform r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = point(o.t);
    return r;
}

Vec3 Xform::point(const Vec3& p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
}

Vec3 Xform::normal(const Vec3& n) const {
    // Inverse transpose, so normals stay perpendicular under uneven scaling.
    double c[3][3];
    // c is the cofactor matrix, which equals det times the inverse transpose. r then needs only
    // its sign fixed and a normalisation, and the translation plays no part.
    c[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    c[0][1] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    c[0][2] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    c[1][0] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    c[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    c[1][2] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    c[2][0] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    c[2][1] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    c[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    double det = m[0][0] * c[0][0] + m[0][1] * c[0][1] + m[0][2] * c[0][2];
    Vec3 r(c[0][0] * n.x + c[0][1] * n.y + c[0][2] * n.z, c[1][0] * n.x + c[1][1] * n.y + c[1][2] * n.z,
           c[2][0] * n.x + c[2][1] * n.y + c[2][2] * n.z);
    // A mirroring transform has a negative det, and flipping r then keeps the normal on the side
    // it pointed to before.
    return (det < 0 ? -r : r).unit();
}

// Drops triangles whose cross product is shorter than 1e-9, such as the empty half of a quad at a
// pole. The corners are kept as a, b, c when the winding normal g points the same way as the sum
// of the corner normals, and are stored as a, c, b otherwise. Callers may therefore pass either
// winding, and the normals themselves stay unchanged.
void MeshBuilder::triangle(const Corner& a, const Corner& b, const Corner& c) {
    Vec3 g = (b.p - a.p).cross(c.p - a.p);
    if (g.length() < 1e-9) return;
    Vec3 mean = a.n + b.n + c.n;
    if (g.dot(mean) >= 0) {
        corners.push_back(a);
        corners.push_back(b);
        corners.push_back(c);
    } else {
        corners.push_back(a);
        corners.push_back(c);
        corners.push_back(b);
    }
}

// Builds a two-sided flat triangle. The first copy carries +g and stays a, b, c, while the second
// carries -g and so is stored as a, c, b.
void MeshBuilder::sheetTriangle(const Corner& a, const Corner& b, const Corner& c) {
    Vec3 g = (b.p - a.p).cross(c.p - a.p).unit();
    Corner fa = a, fb = b, fc = c;
    fa.n = fb.n = fc.n = g;
    triangle(fa, fb, fc);
    fa.n = fb.n = fc.n = -g;
    triangle(fa, fb, fc);
}

void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal, double u0,
                       double v0, double u1, double v1) {
    // The quad splits along the diagonal a–c. Texture corners are a (u0, v0), b (u1, v0), c (u1,
    // v1) and d (u0, v1), and all four share one normal.
    Corner ca{a, u0, v0, normal}, cb{b, u1, v0, normal}, cc{c, u1, v1, normal}, cd{d, u0, v1, normal};
    triangle(ca, cb, cc);
    triangle(ca, cc, cd);
}

// Revolves a profile of (r, y) points about the y axis and places each corner through placement.
// segments is the number of steps around and must be positive.
void MeshBuilder::lathe(const std::vector<ProfilePoint>& profile, int segments, double uRepeat, double vScale,
                        const Xform& placement, double startAngle) {
    size_t count = profile.size();
    if (count < 2) return;
    // Outward normal of each profile segment (solid on the left).
    std::vector<double> segR(count - 1), segY(count - 1);
    std::vector<bool> segOk(count - 1);
    for (size_t k = 0; k + 1 < count; ++k) {
        double dr = profile[k + 1].r - profile[k].r, dy = profile[k + 1].y - profile[k].y;
        double l = std::sqrt(dr * dr + dy * dy);
        // A zero-length segment, such as one from a repeated point, gets no normal and makes no
        // quads below.
        segOk[k] = l > 1e-12;
        segR[k] = segOk[k] ? dy / l : 0;
        segY[k] = segOk[k] ? -dr / l : 0;
    }
    // Per point normal: mean of the segments that meet there; a repeated
    // point splits, each copy taking its own side's segment.
    std::vector<double> nr(count), ny(count);
    for (size_t k = 0; k < count; ++k) {
        double sr = 0, sy = 0;
        bool before = k > 0 && segOk[k - 1];
        bool after = k + 1 < count && segOk[k];
        if (before) sr += segR[k - 1], sy += segY[k - 1];
        if (after) sr += segR[k], sy += segY[k];
        double l = std::sqrt(sr * sr + sy * sy);
        // Either the two segments cancel because they point opposite ways, or no segment exists.
        if (l < 1e-12) {
            // At a crease copy: take whichever neighbour segment exists.
            for (size_t j = k; j-- > 0;)
                if (segOk[j]) {
                    sr = segR[j], sy = segY[j];
                    break;
                }
            l = std::sqrt(sr * sr + sy * sy);
        }
        // With no usable segment at all, the normal falls back to straight up.
        nr[k] = l > 0 ? sr / l : 0;
        ny[k] = l > 0 ? sy / l : 1;
    }
    // arc[k] is the length of the profile from point k to its last point, so v is 0 at the end and
    // largest at the start.
    std::vector<double> arc(count, 0.0);
    for (size_t k = count - 1; k-- > 0;) {
        double dr = profile[k + 1].r - profile[k].r, dy = profile[k + 1].y - profile[k].y;
        arc[k] = arc[k + 1] + std::sqrt(dr * dr + dy * dy);
    }
    double total = arc[0] > 0 ? arc[0] : 1;
    // A negative vScale spreads the whole profile over v from 0 to -vScale, whatever its length. A
    // positive vScale gives texture units per unit of length. Example: a profile of length 4 with
    // vScale -2 gives v = 0.5 at a distance of 1 from the end.
    auto vOf = [&](size_t k) { return vScale < 0 ? arc[k] / total * -vScale : arc[k] * vScale; };
    auto corner = [&](size_t k, int j) {
        // The position is (r sin phi, y, r cos phi), so with startAngle 0 the seam lies on -z. j =
        // segments lands where j = 0 does but with u = uRepeat, so the seam gets its own corners.
        double phi = startAngle - kPi + 2 * kPi * j / segments;
        double s = std::sin(phi), c = std::cos(phi);
        Corner out;
        out.p = placement.point(Vec3(profile[k].r * s, profile[k].y, profile[k].r * c));
        out.n = placement.normal(Vec3(nr[k] * s, ny[k], nr[k] * c));
        out.u = (double)j / segments * uRepeat;
        out.v = vOf(k);
        return out;
    };
    for (size_t k = 0; k + 1 < count; ++k) {
        if (!segOk[k]) continue;
        for (int j = 0; j < segments; ++j) {
            Corner a = corner(k, j), b = corner(k, j + 1), c = corner(k + 1, j + 1), d = corner(k + 1, j);
            triangle(a, b, c);
            triangle(a, c, d);
        }
    }
}

// Building in a separate builder lets flatten() reach only the new triangles. placement is already
// applied inside lathe.
void MeshBuilder::flatLathe(const std::vector<ProfilePoint>& profile, int segments, double uRepeat, double vScale,
                            const Xform& placement, double startAngle) {
    MeshBuilder local;
    local.lathe(profile, segments, uRepeat, vScale, placement, startAngle);
    local.flatten();
    append(local);
}

// Gives each triangle its face normal from the winding. Because triangle() made the winding agree
// with the corner normals, the flat normal faces the same side.
void MeshBuilder::flatten() {
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        Vec3 n = (corners[i + 1].p - corners[i].p).cross(corners[i + 2].p - corners[i].p).unit();
        corners[i].n = corners[i + 1].n = corners[i + 2].n = n;
    }
}

// The profile runs on the unit circle from the south pole (a = -kPi/2) to the north pole and is
// then scaled by radii and moved to centre. normal() keeps the normals correct under the uneven
// scale.
void MeshBuilder::ellipsoid(const Vec3& centre, const Vec3& radii, int segments, int rings, double uRepeat,
                            double vRepeat) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        double a = -kPi / 2 + kPi * i / rings;
        profile.push_back({std::cos(a), std::sin(a)});
    }
    // cos(±kPi/2) is not exactly zero, so the poles are pinned to the axis. Their triangles then
    // come out degenerate and are dropped instead of becoming slivers.
    profile.front().r = 0;
    profile.back().r = 0;
    // Passing -vRepeat runs v from vRepeat at the bottom to 0 at the top.
    lathe(profile, segments, uRepeat, -vRepeat, Xform::translate(centre) * Xform::scale(radii.x, radii.y, radii.z));
}

// Makes an axis-aligned box, each face a quad with an outward normal. Texture coordinates are
// coordinates divided by tile, so boxes that meet line up their textures, and on the sides v is -y
// / tile. Appending the local build applies placement to positions and normals alike.
void MeshBuilder::box(const Vec3& lo, const Vec3& hi, double tile, const Xform& placement) {
    MeshBuilder local;
    double t = tile;
    // -x, +x
    local.quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {-1, 0, 0}, lo.z / t,
               -lo.y / t, hi.z / t, -hi.y / t);
    local.quad({hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {1, 0, 0}, -hi.z / t,
               -lo.y / t, -lo.z / t, -hi.y / t);
    // -z, +z
    local.quad({hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {0, 0, -1}, -hi.x / t,
               -lo.y / t, -lo.x / t, -hi.y / t);
    local.quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 0, 1}, lo.x / t,
               -lo.y / t, hi.x / t, -hi.y / t);
    // -y, +y
    local.quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, {0, -1, 0}, lo.x / t,
               lo.z / t, hi.x / t, hi.z / t);
    local.quad({lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, {0, 1, 0}, lo.x / t,
               hi.z / t, hi.x / t, lo.z / t);
    append(local, placement);
}

// Ear clipping of a simple polygon given counter-clockwise seen from +y
// (that is clockwise in the x-z plane drawn with z down).
static std::vector<int> triangulate(const std::vector<std::pair<double, double>>& pts) {
    // Returns indices into pts, three per triangle. The shoelace sum sets sign so that a convex
    // corner has a positive cross product whichever way the points run. Example: the square (0,0),
    // (1,0), (1,1), (0,1) sums to 2, so sign is 1.
    std::vector<int> index(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) index[i] = (int)i;
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        area += a.first * b.second - b.first * a.second;
    }
    double sign = area >= 0 ? 1 : -1;
    auto crossAt = [&](int a, int b, int c) {
        return ((pts[b].first - pts[a].first) * (pts[c].second - pts[a].second) -
                (pts[b].second - pts[a].second) * (pts[c].first - pts[a].first)) *
               sign;
    };
    std::vector<int> out;
    int guard = 0;
    // Each pass clips the first ear it finds and removes that ear's middle point. An ear is a
    // corner turning the convex way (cross above 1e-12) with no other remaining point inside or on
    // its triangle. A pass with no ear, or 100000 passes, ends the loop, and any points left then
    // get no triangles.
    while (index.size() > 3 && guard++ < 100000) {
        bool clipped = false;
        for (size_t i = 0; i < index.size(); ++i) {
            int a = index[(i + index.size() - 1) % index.size()], b = index[i], c = index[(i + 1) % index.size()];
            if (crossAt(a, b, c) <= 1e-12) continue;
            bool inside = false;
            for (int p : index) {
                if (p == a || p == b || p == c) continue;
                if (crossAt(a, b, p) >= 0 && crossAt(b, c, p) >= 0 && crossAt(c, a, p) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.push_back(a);
            out.push_back(b);
            out.push_back(c);
            index.erase(index.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // Fewer than three points give no triangles, and exactly three give one.
    if (index.size() == 3) {
        out.push_back(index[0]);
        out.push_back(index[1]);
        out.push_back(index[2]);
    }
    return out;
}

// Extrudes the x-z polygon from y0 to y1. The caps come from triangulate() with normals -y and +y
// and texture coordinates x / tile, z / tile, and each edge then gets one wall quad.
void MeshBuilder::prism(const std::vector<std::pair<double, double>>& xz, double y0, double y1, double tile,
                        const Xform& placement) {
    MeshBuilder local;
    std::vector<int> tris = triangulate(xz);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        for (int side = 0; side < 2; ++side) {
            double y = side ? y1 : y0;
            Vec3 n(0, side ? 1 : -1, 0);
            Corner c[3];
            for (int k = 0; k < 3; ++k) {
                const auto& p = xz[tris[i + k]];
                c[k] = {{p.first, y, p.second}, p.first / tile, p.second / tile, n};
            }
            local.triangle(c[0], c[1], c[2]);
        }
    }
    double arc = 0;
    double area = 0;
    for (size_t i = 0; i < xz.size(); ++i) {
        const auto& a = xz[i];
        const auto& b = xz[(i + 1) % xz.size()];
        area += a.first * b.second - b.first * a.second;
    }
    // u runs along the perimeter, so the wall texture continues from one edge to the next.
    // Zero-length edges add neither a wall nor length. Example: for the square above, the edge
    // (0,0)–(1,0) gets the normal (0,0,-1), away from the inside at z > 0.
    for (size_t i = 0; i < xz.size(); ++i) {
        const auto& a = xz[i];
        const auto& b = xz[(i + 1) % xz.size()];
        double dx = b.first - a.first, dz = b.second - a.second;
        double l = std::sqrt(dx * dx + dz * dz);
        if (l < 1e-12) continue;
        // Outward: to the right of the edge when the polygon's signed area is positive.
        Vec3 n = area >= 0 ? Vec3(dz / l, 0, -dx / l) : Vec3(-dz / l, 0, dx / l);
        local.quad({a.first, y0, a.second}, {b.first, y0, b.second}, {b.first, y1, b.second}, {a.first, y1, a.second}, n,
                   arc / tile, -y0 / tile, (arc + l) / tile, -y1 / tile);
        arc += l;
    }
    append(local, placement);
}

// Sweeps a ring of sides corners along path, with radius radii[i] at point i, so radii needs one
// entry per point. Fans close both ends.
void MeshBuilder::tube(const std::vector<Vec3>& path, const std::vector<double>& radii, int sides, double tile) {
    size_t count = path.size();
    if (count < 2) return;
    std::vector<Vec3> tangent(count);
    for (size_t i = 0; i < count; ++i) {
        // Tangents use central differences, one-sided at the two ends.
        Vec3 d = (path[std::min(i + 1, count - 1)] - path[i > 0 ? i - 1 : 0]).unit();
        tangent[i] = d;
    }
    // Parallel-transported frame, so the tube does not twist.
    Vec3 side = std::fabs(tangent[0].y) < 0.9 ? Vec3(0, 1, 0).cross(tangent[0]).unit()
                                              : Vec3(1, 0, 0).cross(tangent[0]).unit();
    // At each step the side vector loses its part along the new tangent, so the frame turns only
    // as far as the path bends. The first side is y × tangent, or x × tangent when |tangent.y| is
    // 0.9 or more and the cross with y would be short.
    std::vector<Vec3> sideAt(count), upAt(count);
    for (size_t i = 0; i < count; ++i) {
        side = (side - tangent[i] * side.dot(tangent[i])).unit();
        sideAt[i] = side;
        upAt[i] = tangent[i].cross(side).unit();
    }
    double meanRadius = 0;
    for (double r : radii) meanRadius += r;
    meanRadius /= radii.size();
    // Picks a whole number of texture repeats round the circumference, at least one. Example: mean
    // radius 0.5 and tile 1 give 2π · 0.5 ≈ 3.14, so 3.
    double uRepeat = std::max(1.0, std::round(2 * kPi * meanRadius / tile));
    std::vector<double> arc(count, 0.0);
    for (size_t i = 1; i < count; ++i) arc[i] = arc[i - 1] + (path[i] - path[i - 1]).length();
    auto corner = [&](size_t i, int j) {
        double a = 2 * kPi * j / sides;
        Vec3 n = sideAt[i] * std::cos(a) + upAt[i] * std::sin(a);
        return Corner{path[i] + n * radii[i], (double)j / sides * uRepeat, -arc[i] / tile, n};
    };
    for (size_t i = 0; i + 1 < count; ++i)
        for (int j = 0; j < sides; ++j) {
            Corner a = corner(i, j), b = corner(i, j + 1), c = corner(i + 1, j + 1), d = corner(i + 1, j);
            triangle(a, b, c);
            triangle(a, c, d);
        }
    // End caps fan out from the path's end points with normals along -tangent at the start and
    // +tangent at the end. The rim corners take that normal too, so the caps shade flat.
    for (int end = 0; end < 2; ++end) {
        size_t i = end ? count - 1 : 0;
        Vec3 n = end ? tangent[i] : -tangent[i];
        Corner centre{path[i], 0.5, 0.5, n};
        for (int j = 0; j < sides; ++j) {
            Corner a = corner(i, j), b = corner(i, j + 1);
            a.n = b.n = n;
            triangle(centre, a, b);
        }
    }
}

// Builds an ellipsoid whose radius wobbles by six sine waves. Random(seed) is drawn in a fixed
// order, so one seed always gives one shape. When buriedRings is above 0, the lowest rings are
// left out and a flat floor closes the opening.
void MeshBuilder::blob(const Vec3& centre, const Vec3& radii, int segments, int rings, double roughness,
                       uint32_t seed, double tile, int buriedRings) {
    Random random(seed);
    struct Wave {
        Vec3 k;
        double phase, amp;
    };
    std::vector<Wave> waves;
    for (int i = 0; i < 6; ++i) {
        Vec3 k(random.range(-1, 1), random.range(-1, 1), random.range(-1, 1));
        k = k.unit() * random.range(2.0, 5.0);
        waves.push_back({k, random.range(0, 2 * kPi), random.range(0.5, 1.0)});
    }
    auto shake = [&](const Vec3& d) {
        double s = 0, norm = 0;
        for (const Wave& w : waves) {
            s += w.amp * std::sin(w.k.dot(d) + w.phase);
            norm += w.amp;
        }
        // The weighted mean of the sines stays between -1 and 1, so the radius factor stays
        // between 1 - roughness and 1 + roughness.
        return 1.0 + roughness * s / norm;
    };
    std::vector<std::vector<Vec3>> grid(rings + 1, std::vector<Vec3>(segments + 1));
    for (int i = 0; i <= rings; ++i) {
        double lat = -kPi / 2 + kPi * i / rings;
        for (int j = 0; j <= segments; ++j) {
            // Column segments takes column 0's direction, so the seam closes on identical points
            // while keeping its own u.
            double lon = -kPi + 2 * kPi * (j % segments) / segments;
            Vec3 d(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
            // The poles are set to exactly ±y so that every column meets at one point.
            if (i == 0 || i == rings) d = Vec3(0, i == 0 ? -1 : 1, 0);
            double f = shake(d);
            grid[i][j] = centre + Vec3(d.x * radii.x, d.y * radii.y, d.z * radii.z) * f;
        }
    }
    // Central differences across rings and around the ring give the normal, which is then turned
    // to face outward like the radial direction. Poles and degenerate spots use the radial
    // direction itself.
    auto normalAt = [&](int i, int j) {
        Vec3 radial = (grid[i][j] - centre).unit();
        if (i == 0 || i == rings) return radial;
        int jl = (j + segments - 1) % segments, jr = (j + 1) % segments;
        Vec3 n = (grid[i + 1][j] - grid[i - 1][j]).cross(grid[i][jr] - grid[i][jl]);
        if (n.length() < 1e-12) return radial;
        n = n.unit();
        return n.dot(radial) < 0 ? -n : n;
    };
    double meanRadius = (radii.x + radii.z) / 2;
    // A tile of 0 or less gives one repeat each way.
    double uRepeat = tile > 0 ? std::max(1.0, std::round(2 * kPi * meanRadius / tile)) : 1.0;
    double vRepeat = tile > 0 ? std::max(1.0, std::round(kPi * radii.y / tile)) : 1.0;
    auto corner = [&](int i, int j) {
        return Corner{grid[i][j], (double)j / segments * uRepeat, (1.0 - (double)i / rings) * vRepeat,
                      normalAt(i, j % segments)};
    };
    for (int i = buriedRings; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            Corner a = corner(i, j), b = corner(i, j + 1), c = corner(i + 1, j + 1), d = corner(i + 1, j);
            triangle(a, b, c);
            triangle(a, c, d);
        }
    if (buriedRings <= 0) return;
    // The floor centre averages the positions and texture coordinates of the segments distinct
    // corners of ring buriedRings, and the floor normal is -y.
    Corner floor{{0, 0, 0}, 0, 0, {0, -1, 0}};
    for (int j = 0; j < segments; ++j) {
        Corner c = corner(buriedRings, j);
        floor.p = floor.p + c.p * (1.0 / segments);
        floor.u += c.u / segments;
        floor.v += c.v / segments;
    }
    for (int j = 0; j < segments; ++j) {
        Corner a = corner(buriedRings, j), b = corner(buriedRings, j + 1);
        a.n = b.n = floor.n;
        triangle(floor, b, a);
    }
}

// Every copied triangle goes through triangle() again. One that a mirroring placement turned
// inside out is rewound to match its transformed normals, and one that became degenerate is
// dropped.
void MeshBuilder::append(const MeshBuilder& other, const Xform& placement) {
    const std::vector<Corner>& c = other.corners;
    for (size_t i = 0; i + 2 < c.size(); i += 3) {
        Corner t[3];
        for (int k = 0; k < 3; ++k) {
            t[k] = c[i + k];
            t[k].p = placement.point(t[k].p);
            t[k].n = placement.normal(t[k].n);
        }
        triangle(t[0], t[1], t[2]);
    }
}

// Repeats every point but the first and then adds loop[0] again, so the loop closes. lathe then
// sees a zero-length segment at each inner point, where each copy takes its own side's normal and
// forms a crease. Example: A, B, C becomes A, B, B, C, C, A. loop must not be empty, since loop[0]
// is read.
std::vector<ProfilePoint> MeshBuilder::sharpLoop(const std::vector<ProfilePoint>& loop) {
    std::vector<ProfilePoint> out;
    for (size_t i = 0; i < loop.size(); ++i) {
        out.push_back(loop[i]);
        if (i > 0) out.push_back(loop[i]);
    }
    out.push_back(loop[0]);
    return out;
}

static std::string number(double value) {
    char text[32];
    snprintf(text, sizeof text, "%.4f", value);
    // A value that rounds to zero from below also prints as 0.0000, so it shares a key in toObj
    // with the positive zero.
    if (strcmp(text, "-0.0000") == 0) return "0.0000";
    return text;
}

namespace {
// Hands out 1-based indices in order of first use.
struct IndexTable {
    std::map<std::string, int> index;
    // These pointers point at the map's own keys, which stay in place as more entries are
    // inserted, so each string is stored once.
    std::vector<const std::string*> order;
    int get(const std::string& key) {
        auto found = index.find(key);
        if (found != index.end()) return found->second;
        int id = (int)order.size() + 1;
        auto inserted = index.emplace(key, id).first;
        order.push_back(&inserted->first);
        return id;
    }
};
}  // namespace

// Writes the triangles as OBJ text. Positions, texture coordinates (with a third coordinate of 0)
// and normals become shared v, vt and vn lines, and corners equal at four decimals share one line.
// Faces are built first because the tables fill as entries are met; the output is then the
// comment, the vertex lines and the faces.
std::string MeshBuilder::toObj(const std::string& comment) const {
    IndexTable positions, coords, normals;
    std::string faces;
    for (size_t i = 0; i < corners.size(); i += 3) {
        faces += "f";
        for (int k = 0; k < 3; ++k) {
            const Corner& c = corners[i + k];
            // Renormalising lets normals that differ only in length share one line.
            Vec3 n = c.n.unit();
            int p = positions.get(number(c.p.x) + " " + number(c.p.y) + " " + number(c.p.z));
            int t = coords.get(number(c.u) + " " + number(c.v) + " 0");
            int q = normals.get(number(n.x) + " " + number(n.y) + " " + number(n.z));
            faces += " " + std::to_string(p) + "/" + std::to_string(t) + "/" + std::to_string(q);
        }
        faces += "\n";
    }
    std::string out = "# " + comment + "\n";
    for (const std::string* s : positions.order) out += "v " + *s + "\n";
    for (const std::string* s : coords.order) out += "vt " + *s + "\n";
    for (const std::string* s : normals.order) out += "vn " + *s + "\n";
    return out + faces;
}
