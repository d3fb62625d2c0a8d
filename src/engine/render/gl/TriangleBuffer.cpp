/*
 * Keeps triangles in a vertex and an index buffer behind a vertex array. The constructor records
 * the layout in the array once, so drawing needs only to bind it. Uploads refill the buffers, and
 * the index count of the last one sizes the default draw and steers the next usage hint.
 */
#include "engine/render/gl/TriangleBuffer.h"

#include <bit>

#include <GLES3/gl3.h>

namespace vantorel {
namespace {

struct Format {
    int count;
    GLenum type;
    int bytes;
};

Format FormatOf(Attribute attribute) {
    static constexpr Format FORMATS[] = {
        {1, GL_FLOAT, sizeof(float)}, {2, GL_FLOAT, sizeof(Vec2)},          {3, GL_FLOAT, sizeof(Vec3)},
        {4, GL_FLOAT, sizeof(Vec4)},  {4, GL_UNSIGNED_BYTE, sizeof(Pixel)},
    };
    // The rows must stay in the order of the Attribute enumerators, whose values index them.
    return FORMATS[static_cast<int>(attribute)];
}

/// What is replaced once will be replaced again.
GLenum Usage(std::size_t indicesHeld) {
    return indicesHeld == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
}

/// GL takes a place in the bound buffer where a pointer would go: the bytes of the offset are the pointer.
const void* InBuffer(std::size_t offset) {
    return std::bit_cast<const void*>(offset);
}

}  // namespace

TriangleBuffer::TriangleBuffer(std::initializer_list<Attribute> layout)
    : array(glGenVertexArrays, glDeleteVertexArrays),
      vertexBuffer(glGenBuffers, glDeleteBuffers),
      indexBuffer(glGenBuffers, glDeleteBuffers) {
    // Bound before the rest, since the array records the index buffer and the attribute pointers,
    // and each pointer takes the vertex buffer bound at that moment.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // The full stride must be known before the first pointer is set: {Vec3, Vec2} gives offsets 0
    // and 12, and a stride of 20.
    int stride = 0;
    for (const Attribute attribute : layout) {
        stride += FormatOf(attribute).bytes;
    }
    GLuint location = 0;
    std::size_t offset = 0;
    for (const Attribute attribute : layout) {
        const Format format = FormatOf(attribute);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, format.count, format.type, attribute == Attribute::Pixel, stride,
                              InBuffer(offset));
        offset += format.bytes;
    }
}

void TriangleBuffer::Draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(array);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   InBuffer(firstIndex * sizeof(std::uint32_t)));
}

void TriangleBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Must precede UploadIndices, which overwrites the count that Usage judges by.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), Usage(indexCount));
    UploadIndices(indices);
}

void TriangleBuffer::UploadIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the array; without this the indices would go to
    // whichever array was bound last.
    glBindVertexArray(array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 Usage(indexCount));
    indexCount = indices.size();
}

}  // namespace vantorel
