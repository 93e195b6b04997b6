// The game's way to sound: the backend the runner installed (SDL_mixer, or a recording one in
// tests) and the clips from content by path, each loaded (or, streamed, its header read) once and
// kept for the process.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Asset.h"

#include <memory>

namespace Engine {

class Audio {
public:
    // Installs the backend sources play through (not owned; null: sounds are dropped).
    static void Use(AudioBackend* backend) { _backend = backend; }
    static AudioBackend* Backend() { return _backend; }
    // The clip a reference names, loaded on first use; null (logged once) when it cannot be read.
    static std::shared_ptr<AudioClip> Clip(const AudioClipRef& clip);
    // The same clip as a stream (see AudioClip::OpenStream): for long music, never held decoded.
    static std::shared_ptr<AudioClip> StreamedClip(const AudioClipRef& clip);
    // Forgets loaded clips (tests).
    static void ClearClips();

private:
    static inline AudioBackend* _backend = nullptr;
};

}  // namespace Engine
