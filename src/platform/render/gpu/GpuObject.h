#pragma once

namespace Vesk {

// Owns one object of the graphics driver. It is made on first use, so assets need no device, and
// reads as absent once the device it lived on has closed.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : _kind(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { Reset(); }

    bool Exists() const;
    // Makes the object when it is absent.
    unsigned Id();
    void Reset();

private:
    Kind _kind;
    unsigned _id = 0;
    int _session = 0;
};

} // namespace Vesk
