/*
 * Ties GL's objects to the lifetimes of C++ ones, and keeps GPU copies of shared originals. Names
 * are made and deleted through GL, so both need a current context. Copies finds an entry by its
 * original's address but holds the original weakly, so that it keeps none alive. Fill leaves its
 * buffer bound, and Feed relies on that.
 */
#pragma once

#include <map>
#include <memory>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

namespace tw::gl {

/// Owns one object of GL's.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name_); }
    // The source is left with 0, which GL ignores when told to delete it.
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        // The old object passes to the other name, which deletes it at its own end.
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds the buffer and gives it new contents.
template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
}

/// Feeds a shader's input from the bound buffer. Bytes read as 0 to 1.
inline void Feed(GLuint input, GLint count, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(input);
    // The bound vertex array remembers the buffer of this moment; binding another one later does
    // not change the input.
    glVertexAttribPointer(input, count, type, type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(offset));
}

inline void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

/// The GPU's copies of shared things. A copy goes when its original has gone.
template <class Original, class Copy>
class Copies {
public:
    Copy* Find(const Original& original) {
        const auto found = entries_.find(&original);
        // A new original can be given the address of one that has died. Without the check for
        // expiry, it would be handed the dead one's copy.
        return found == entries_.end() || found->second.original.expired() ? nullptr : &found->second.copy;
    }

    Copy& Put(const std::shared_ptr<const Original>& original, Copy copy) {
        // Assigning replaces a stale entry at the same address, where a plain insert would keep
        // it.
        return entries_.insert_or_assign(original.get(), Entry{original, std::move(copy)}).first->second.copy;
    }

    // Pointers that Find or Put gave to copies of dead originals end here; the others stay good,
    // as a map does not move its entries.
    void Sweep() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.original.expired(); });
    }

    template <class Visit>
    void ForEach(Visit visit) {
        for (auto& [original, entry] : entries_) visit(entry.copy);
    }

private:
    struct Entry {
        std::weak_ptr<const Original> original;
        Copy copy;
    };

    std::map<const Original*, Entry> entries_;
};

}  // namespace tw::gl
