// glTF is right-handed and the game is not: x is negated and triangles are wound the other way.

#include <fmt/core.h>
#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "engine/model/model.h"

namespace railhead {
namespace {

// Turns points and normals by negating x; the fourth component is a filler that gets dropped.
constexpr glm::vec4 kMirrorPoint{-1, 1, 1, 1};
// Mirroring along x keeps a turn about x and reverses turns about y and z, so those two parts of
// the quaternion change sign.
constexpr glm::vec4 kMirrorRotation{1, -1, -1, 1};
// Fills in what a file leaves out: read as a point it is the origin, read as a quaternion it is no
// rotation.
constexpr glm::vec4 kUnitW{0, 0, 0, 1};
// Bounds the recursion in AddNode, so a very deep file fails with a message instead of exhausting
// the stack.
constexpr int kDeepestNode = 64;

// The exception ends in Decode, where its text becomes the Failure's message.
void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

template <class T>
const T& Entry(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge number. So an absent
    // reference, stored as -1, fails here too unless the caller has handled it.
    Require(index >= 0 && static_cast<std::size_t>(index) < list.size(),
            "it refers to a part it does not have");
    return list[index];
}

template <class T>
double Unpack(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied byte by byte because the data may not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    // Divides by the type's largest value: an unsigned byte of 255 becomes 1. A signed byte of
    // -128 would give slightly less than -1, hence the limit.
    return normalized ? std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0) : value;
}

double ReadComponent(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return Unpack<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Unpack<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return Unpack<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Unpack<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            // The normalized flag has no effect on 32-bit integers and floats, which keep their
            // plain values.
            return Unpack<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Unpack<float>(bytes, false);
        default:
            throw std::runtime_error("it holds numbers of an unknown type");
    }
}

/// The first of `numbers` over those of `fallback`.
glm::vec4 ToVector(const std::vector<double>& numbers, glm::vec4 fallback) {
    // A list of three leaves the fallback's fourth component in place, an empty one leaves all of
    // it, and numbers past the fourth are ignored.
    for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

Json ToJson(const std::string& text) {
    return text.empty() ? Json() : *Json::Parse(text);
}

/// Turns a parsed file into a model, and throws on whatever does not add up.
class Converter {
public:
    // One visited flag per node of the file, all false at first.
    explicit Converter(const tinygltf::Model& file) : file_(file), visited_(file.nodes.size()) {}

    Model Convert() {
        // A file without a default scene has -1 here and gets its first scene.
        const tinygltf::Scene& scene = Entry(file_.scenes, std::max(file_.defaultScene, 0));
        model_.extras = ToJson(scene.extras_json_string);
        // Meshes come before nodes because AddNode picks them by index; nodes with the same mesh
        // then share one copy.
        for (const tinygltf::Mesh& mesh : file_.meshes) meshes_.push_back(ReadMesh(mesh));
        for (const int root : scene.nodes) AddNode(root, ModelNode::kNoParent, 0);
        for (const tinygltf::Animation& animation : file_.animations)
            model_.clips.push_back(ReadClip(animation));
        // Moves the result out, so a Converter is good for one call.
        return std::move(model_);
    }

private:
    /// Elements with fewer than four components are filled up from (0, 0, 0, 1).
    std::vector<glm::vec4> Read(int accessorIndex) const {
        const tinygltf::Accessor& accessor = Entry(file_.accessors, accessorIndex);
        Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
        const tinygltf::BufferView& view = Entry(file_.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = Entry(file_.buffers, view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        Require(components >= 1 && components <= 4 && componentSize > 0, "it holds data of an unknown type");

        const std::size_t size = static_cast<std::size_t>(components) * componentSize;
        // A stride of 0 means that elements are packed, so the element's own size is used.
        const std::size_t stride = std::max(view.byteStride, size);
        // The order matters: each subtraction follows a test that keeps it from wrapping below
        // zero, and the count is limited before it is multiplied. The last element needs no
        // padding: three of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes. Refusing a
        // count of 0 means that Read returns at least one value.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset &&
                    accessor.byteOffset <= view.byteLength && accessor.count > 0 &&
                    accessor.count <= view.byteLength &&
                    (accessor.count - 1) * stride + size <= view.byteLength - accessor.byteOffset,
                "its data is cut short");

        const unsigned char* start = buffer.data() + view.byteOffset + accessor.byteOffset;
        std::vector<glm::vec4> values(accessor.count, kUnitW);
        for (std::size_t i = 0; i < values.size(); ++i) {
            for (int c = 0; c < components; ++c) {
                values[i][c] =
                    static_cast<float>(ReadComponent(accessor, start + i * stride + c * componentSize));
                // Infinities are refused as well as NaN, which would otherwise spread into the
                // bounds and matrices.
                Require(std::isfinite(values[i][c]), "it holds a value that is not a number");
            }
        }
        return values;
    }

    std::vector<glm::vec4> ReadAttribute(const tinygltf::Primitive& primitive,
                                         const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        // An empty result can only mean that the attribute is absent, since Read refuses an
        // accessor without elements.
        return found == primitive.attributes.end() ? std::vector<glm::vec4>() : Read(found->second);
    }

    std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Mesh& source) const {
        auto mesh = std::make_shared<Mesh>();
        // Primitives are joined into one mesh, a part for each; the bounds wait until all their
        // vertices are in.
        for (const tinygltf::Primitive& primitive : source.primitives) AddPart(*mesh, primitive);
        mesh->UpdateBounds();
        return mesh;
    }

    void AddPart(Mesh& mesh, const tinygltf::Primitive& primitive) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        // A primitive without a material gets a default one, which has no name.
        const tinygltf::Material material =
            primitive.material < 0 ? tinygltf::Material() : Entry(file_.materials, primitive.material);
        // Both sizes are taken before anything is appended. After a primitive with 4 vertices and
        // 6 indices, the next starts at vertex 4 and index 6.
        const auto firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
        const auto firstIndex = static_cast<std::uint32_t>(mesh.indices.size());

        AddVertices(mesh, primitive, ToVector(material.pbrMetallicRoughness.baseColorFactor, glm::vec4(1)));
        // Must follow AddVertices, because it counts this primitive's vertices by how far the mesh
        // has grown.
        AddTriangles(mesh, primitive, firstVertex);
        mesh.parts.push_back({.firstIndex = firstIndex,
                              .indexCount = static_cast<std::uint32_t>(mesh.indices.size()) - firstIndex,
                              .material = material.name,
                              .unlit = material.extensions.contains("KHR_materials_unlit"),
                              .translucent = material.alphaMode == "BLEND"});
    }

    void AddVertices(Mesh& mesh, const tinygltf::Primitive& primitive, glm::vec4 tint) const {
        const std::vector<glm::vec4> positions = ReadAttribute(primitive, "POSITION");
        const std::vector<glm::vec4> normals = ReadAttribute(primitive, "NORMAL");
        std::vector<glm::vec4> colours = ReadAttribute(primitive, "COLOR_0");
        // White leaves the material's tint unchanged when it is multiplied in.
        if (colours.empty()) colours.assign(positions.size(), glm::vec4(1));
        Require(
            !positions.empty() && normals.size() == positions.size() && colours.size() == positions.size(),
            "a mesh lacks positions, normals or colours for some of its vertices");

        for (std::size_t i = 0; i < positions.size(); ++i) {
            mesh.positions.emplace_back(positions[i] * kMirrorPoint);
            mesh.normals.emplace_back(normals[i] * kMirrorPoint);
            // glTF colours are linear, so the tint is multiplied in before the conversion to sRGB.
            // A linear 0.5 becomes about 0.735 and is stored as 188; alpha is not converted. The
            // clamp keeps the result within a byte.
            const glm::vec4 srgb = glm::convertLinearToSRGB(glm::clamp(colours[i] * tint, 0.0f, 1.0f));
            mesh.colours.emplace_back(glm::round(srgb * 255.0f));
        }
    }

    void AddTriangles(Mesh& mesh, const tinygltf::Primitive& primitive, std::uint32_t firstVertex) const {
        const std::size_t vertexCount = mesh.positions.size() - firstVertex;
        std::vector<std::uint32_t> indices;
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            // Without an index list the vertices form triangles in their own order: three vertices
            // starting at 4 give 4, 5, 6.
            std::iota(indices.begin(), indices.end(), firstVertex);
        } else {
            for (const glm::vec4& index : Read(primitive.indices)) {
                // Indices count from the primitive's own first vertex, so they are checked against
                // its own vertices before the offset is added.
                Require(index.x >= 0 && index.x < static_cast<float>(vertexCount),
                        "a triangle has no such vertex");
                indices.push_back(firstVertex + static_cast<std::uint32_t>(index.x));
            }
        }
        // The loop below reads three at a time and would run past the end of an incomplete
        // triangle.
        Require(indices.size() % 3 == 0, "a triangle lacks a corner");
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // Swaps the last two corners, so 0, 1, 2 becomes 0, 2, 1. Negating x turns each
            // triangle inside out, and this turns it back.
            mesh.indices.insert(mesh.indices.end(), {indices[i], indices[i + 2], indices[i + 1]});
        }
    }

    void AddNode(int index, int parent, int depth) {
        const tinygltf::Node& source = Entry(file_.nodes, index);
        // The flag stops loops and also a node reached from two parents or listed twice as a root.
        // Entry has already checked the index that is used here.
        Require(!visited_[index] && depth < kDeepestNode, "its nodes do not form a tree");
        Require(source.matrix.empty(), "a node has a matrix in place of a translation, rotation and scale");
        visited_[index] = true;

        const glm::vec4 turn = ToVector(source.rotation, kUnitW) * kMirrorRotation;
        // The node's place is noted before it is added and passed on as an index, since a
        // reference could dangle once the list grows. Adding it before its children keeps parents
        // first.
        const int self = static_cast<int>(model_.nodes.size());
        // The quaternion's constructor takes w first, unlike the file's xyzw order. Scale needs no
        // mirroring, as it acts along each axis in both directions.
        model_.nodes.push_back({.name = source.name,
                                .parent = parent,
                                .position = ToVector(source.translation, kUnitW) * kMirrorPoint,
                                .rotation = glm::normalize(glm::quat(turn.w, turn.x, turn.y, turn.z)),
                                .scale = ToVector(source.scale, glm::vec4(1)),
                                .mesh = source.mesh < 0 ? nullptr : Entry(meshes_, source.mesh),
                                .extras = ToJson(source.extras_json_string)});
        for (const int child : source.children) AddNode(child, self, depth + 1);
    }

    std::shared_ptr<const Clip> ReadClip(const tinygltf::Animation& animation) const {
        auto clip = std::make_shared<Clip>();
        clip->name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            clip->tracks.push_back(ReadTrack(channel, Entry(animation.samplers, channel.sampler)));
            // The clip lasts until the latest key of its tracks. The last time exists because Read
            // returns no empty list, and it is the largest because ReadTrack requires sorted
            // times.
            clip->duration = std::max(clip->duration, clip->tracks.back().times.back());
        }
        return clip;
    }

    Track ReadTrack(const tinygltf::AnimationChannel& channel,
                    const tinygltf::AnimationSampler& sampler) const {
        // Tracks find their object by name, not index. A channel without a target node is refused
        // by Entry.
        Track track{.target = Entry(file_.nodes, channel.target_node).name, .values = Read(sampler.output)};
        for (const glm::vec4& time : Read(sampler.input)) track.times.push_back(time.x);
        // Cubic splines store three values per key, so their counts differ: 5 times come with 15
        // values. Equal neighbouring times are allowed.
        Require(track.times.size() == track.values.size() && std::ranges::is_sorted(track.times),
                "a clip's keys are out of order, or splines; export it sampled");

        // Fits a translation, the default that the last branch confirms; the other two branches
        // replace it.
        glm::vec4 mirror = kMirrorPoint;
        if (channel.target_path == "rotation") {
            track.channel = Channel::Rotation;
            mirror = kMirrorRotation;
        } else if (channel.target_path == "scale") {
            track.channel = Channel::Scale;
            mirror = glm::vec4(1);
        } else {
            Require(channel.target_path == "translation", "morph targets are not supported");
        }
        for (glm::vec4& value : track.values) value *= mirror;
        return track;
    }

    // Held by reference, so the parsed file must outlive the converter.
    const tinygltf::Model& file_;
    std::vector<bool> visited_;
    std::vector<std::shared_ptr<const Mesh>> meshes_;
    Model model_;
};

/// A parser that opens no other file and skips textures, which the game does not use.
tinygltf::TinyGLTF MakeParser() {
    tinygltf::TinyGLTF parser;
    // Keeps extras as JSON text, which ToJson reads; without this they would come out empty.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    parser.SetFsCallbacks({});
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    return parser;
}

}  // namespace

Result<Model> Model::Decode(std::string_view bytes) {
    try {
        tinygltf::Model file;
        std::string error;
        std::string warning;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        // A parser failure comes back as a return value, while the converter's complaints arrive
        // as exceptions; both become a Failure.
        if (!MakeParser().LoadBinaryFromMemory(&file, &error, &warning, data,
                                               static_cast<unsigned>(bytes.size()))) {
            // Keeps the first line of the parser's error, or the whole text if it has no line
            // break.
            return Failure{fmt::format("it is not binary glTF ({})", error.substr(0, error.find('\n')))};
        }
        return Converter(file).Convert();
    } catch (const std::exception& fault) {
        return Failure{fault.what()};
    }
}

}  // namespace railhead
