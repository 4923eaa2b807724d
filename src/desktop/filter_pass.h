// FilterPass: runs a fragment shader over a whole target, with one texture to read.
#pragma once

#include "desktop/gl.h"

namespace ib {

class FilterPass {
public:
    explicit FilterPass(const std::string& shader) : program_("cover", shader) {}

    void draw(GLuint source, const gl::Destination& destination) const {
        destination.bind();
        for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
        program_.use();
        glBindTexture(GL_TEXTURE_2D, source);
        glBindVertexArray(noVertices_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        gl::countDraw(1);
    }

private:
    gl::Program program_;
    gl::VertexArray noVertices_;
};

} // namespace ib
