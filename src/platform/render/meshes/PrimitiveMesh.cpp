/*
 * Builds the basic shapes on first request and keeps them for the life of the program. Flat shapes
 * are made of separate quads, round ones by turning an outline about the y axis. Every vertex goes
 * through AddVertex, which keeps positions, normals and uvs equally long. Callers share the cached
 * mesh, so a change made to it shows wherever that shape is used.
 */
#include "platform/render/meshes/PrimitiveMesh.h"

#include "platform/base/Error.h"
#include "platform/render/meshes/Mesh.h"

namespace Vesk {
namespace {

// Also half the side of the cube.
constexpr float kRadius = 0.5f;
constexpr float kPlaneSize = 10;
constexpr int kSegments = 24;
constexpr int kRingsPerCap = 8;

// A point of an outline that is turned about the y axis; x is the distance from the axis.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.EditPositions().push_back(position);
    mesh.EditNormals().push_back(normal);
    mesh.EditUvs().push_back(uv);
}

void AddFace(Mesh& mesh, Vector3 center, Vector3 normal, Vector3 up, float size) {
    const Vector3 right = Math::Cross(normal, up);
    // Seen from the side the normal points to, the corners run bottom left, top left, top right,
    // bottom right. That makes the triangles of SetQuadIndices clockwise.
    for (Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        AddVertex(mesh, center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, normal, uv);
    }
    // Relies on every vertex so far having come in fours. The cube's sixth face brings 24
    // vertices, hence 6 quads, and the earlier quads are kept.
    mesh.SetQuadIndices(mesh.VertexCount() / 4);
}

// The profile runs from the bottom to the top.
void AddTurned(Mesh& mesh, std::span<const ProfilePoint> profile) {
    const float height = profile.back().position.y - profile.front().position.y;
    for (const ProfilePoint& point : profile) {
        // One vertex more than there are segments: the first and last share a place but need u = 0
        // and u = 1, or the texture would run backwards across the last segment.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments;
            const Vector3 out(std::cos(u * 2 * Math::kPi), 0, std::sin(u * 2 * Math::kPi));
            AddVertex(mesh, out * point.position.x + Math::kUp * point.position.y,
                      out * point.normal.x + Math::kUp * point.normal.y,
                      {u, point.position.y / height + 0.5f});
        }
    }
    std::vector<Mesh::Index>& indices = mesh.EditIndices();
    for (Mesh::Index ring = 0; ring + 1 < profile.size(); ++ring) {
        for (Mesh::Index segment = 0; segment < kSegments; ++segment) {
            // With 25 vertices to a ring, the first face is (0, 25, 26) and (26, 1, 0).
            const Mesh::Index low = ring * (kSegments + 1) + segment;
            const Mesh::Index high = low + kSegments + 1;
            indices.insert(indices.end(), {low, high, high + 1, high + 1, low + 1, low});
        }
    }
}

// Two half spheres, this far apart.
void AddCapsule(Mesh& mesh, float gap) {
    std::vector<ProfilePoint> profile;
    for (int half : {0, 1}) {
        for (int ring = 0; ring <= kRingsPerCap; ++ring) {
            // The lower half runs from -90 to 0 degrees and the upper from 0 to 90, so ring 4 of
            // the lower half lies at -45. Both halves have an equator ring; the band between those
            // two is the capsule's straight wall, and has no height in the sphere.
            const float pitch =
                (half - 1 + static_cast<float>(ring) / kRingsPerCap) * Math::kPi / 2;
            const Vector2 normal(std::cos(pitch), std::sin(pitch));
            profile.push_back({normal * kRadius + Vector2(0, (half - 0.5f) * gap), normal});
        }
    }
    AddTurned(mesh, profile);
}

void AddCylinder(Mesh& mesh) {
    // Each rim point appears twice, with the normal of the cap and that of the wall, which keeps
    // the edge sharp in the shading.
    static constexpr ProfilePoint kProfile[] = {{{0, -1}, {0, -1}},      {{kRadius, -1}, {0, -1}},
                                                {{kRadius, -1}, {1, 0}}, {{kRadius, 1}, {1, 0}},
                                                {{kRadius, 1}, {0, 1}},  {{0, 1}, {0, 1}}};
    AddTurned(mesh, kProfile);
}

void AddCube(Mesh& mesh) {
    using namespace Math;
    for (Vector3 normal : {kBack, kRight, kForward, kLeft, kUp, kDown}) {
        // The top and bottom need another up direction, since the cross product with a parallel
        // one would be zero.
        AddFace(mesh, normal * kRadius, normal, normal.y == 0 ? kUp : kForward, 1);
    }
}

struct Recipe {
    std::string_view name;
    void (*build)(Mesh&);
};

// In the order of Primitive.
constexpr Recipe kRecipes[] = {
    {"Sphere", [](Mesh& mesh) { AddCapsule(mesh, 0); }},
    {"Capsule", [](Mesh& mesh) { AddCapsule(mesh, 1); }},
    {"Cylinder", AddCylinder},
    {"Cube", AddCube},
    {"Plane", [](Mesh& mesh) { AddFace(mesh, {}, Math::kUp, Math::kForward, kPlaneSize); }},
    {"Quad", [](Mesh& mesh) { AddFace(mesh, {}, Math::kBack, Math::kUp, 1); }},
};

} // namespace

const std::shared_ptr<Mesh>& PrimitiveMesh(Primitive shape) {
    static std::array<std::shared_ptr<Mesh>, std::size(kRecipes)> meshes;
    const auto index = static_cast<std::size_t>(shape);
    // A negative number becomes a huge index in the cast, so one comparison catches both ends.
    if (index >= meshes.size()) {
        throw Error("there is no primitive shape {}", static_cast<int>(shape));
    }
    std::shared_ptr<Mesh>& mesh = meshes[index];
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->SetName(kRecipes[index].name);
        kRecipes[index].build(*mesh);
    }
    return mesh;
}

} // namespace Vesk
