/*
 * Unpacks the numbers of a glTF accessor into vectors of four floats. ReadAccessor follows the
 * accessor to its view and buffer, checks that its last byte lies inside, and picks the Convert
 * that matches the stored number type. Convert itself checks no bounds and relies on that.
 */
#include "platform/render/gltf_accessor.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <tiny_gltf.h>

#include "platform/base/fault.h"

namespace ostrela {
namespace {

template <class Number>
std::vector<Vec4> Convert(const tinygltf::Accessor& accessor, const unsigned char* first, size_t stride) {
    // A scalar or a vector of up to four numbers fills one Vec4; a 4x4 matrix has 16 numbers and
    // fills (16 + 3) / 4 = 4 of them.
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    const size_t vectorsEach = (width + 3) / 4;
    // Normalised integers are divided by their type's maximum, so a byte of 255 becomes 1.
    const float full = accessor.normalized ? static_cast<float>(std::numeric_limits<Number>::max()) : 1;
    std::vector<Vec4> values(accessor.count * vectorsEach, Vec4(0, 0, 0, 1));
    for (size_t element = 0; element < accessor.count; ++element) {
        for (size_t part = 0; part < width; ++part) {
            Number number;
            // Copied rather than read through a cast pointer, since the bytes need not be aligned
            // for the type.
            std::memcpy(&number, first + element * stride + part * sizeof(Number), sizeof(Number));
            values[element * vectorsEach + part / 4][static_cast<int>(part % 4)] = static_cast<float>(number) / full;
        }
    }
    return values;
}

}  // namespace

std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    const size_t elementBytes = static_cast<size_t>(tinygltf::GetNumComponentsInType(accessor.type)) *
                                tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // An empty accessor is refused too, which keeps count - 1 below from wrapping around and lets
    // callers rely on at least one element.
    const bool isSane = stride > 0 && accessor.count > 0 &&
                        std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= bytes.size();
    // The last element needs only its own bytes, not a whole stride: three elements of 12 bytes at
    // a stride of 16 take 2 * 16 + 12 = 44.
    if (!isSane || start + (accessor.count - 1) * stride + elementBytes > bytes.size()) {
        throw Fault("accessor {} reaches outside its buffer", index);
    }

    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Convert<float>(accessor, &bytes[start], stride);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Convert<uint8_t>(accessor, &bytes[start], stride);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Convert<uint16_t>(accessor, &bytes[start], stride);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Convert<uint32_t>(accessor, &bytes[start], stride);
        default: throw Fault("accessor {}: expected floats or unsigned integers", index);
    }
}

}  // namespace ostrela
