/*
 * Makes and deletes driver objects through a table indexed by kind. An object counts as present
 * only in the session that made it, so after a reopen Id makes a new one and the old number is
 * never passed to the driver.
 */
#include "platform/render/gpu/GpuObject.h"

#include "platform/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Vesk {
namespace {

// Matches the driver's own functions for names in bulk; programs, which are made one by one, are
// wrapped to fit.
struct Lifecycle {
    void (*create)(GLsizei count, GLuint* ids);
    void (*destroy)(GLsizei count, const GLuint* ids);
};

// In the order of GpuObject::Kind.
constexpr Lifecycle kLifecycles[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); },
     [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

} // namespace

bool GpuObject::Exists() const {
    return _id != 0 && _session == Gpu::Session();
}

unsigned GpuObject::Id() {
    if (!Exists()) {
        kLifecycles[static_cast<int>(_kind)].create(1, &_id);
        _session = Gpu::Session();
        Gpu::CountNewObject();
    }
    return _id;
}

void GpuObject::Reset() {
    if (Exists()) {
        // Before the deletion, so that a program in use is unbound first.
        Gpu::Forget(_kind, _id);
        kLifecycles[static_cast<int>(_kind)].destroy(1, &_id);
    }
    // An id from a closed session is just dropped, since the same number may now belong to another
    // object.
    _id = 0;
}

} // namespace Vesk
