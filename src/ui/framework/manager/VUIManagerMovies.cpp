#include "ui/framework/VUIManager.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/video/MoviePlayer.h"

namespace Vesk {

void VUIManager::BindMovies(LuaBinding<VUIManager>& bind) {
    bind.Method("PlayMovie", [](const std::string& path, LuaCallback finished) {
        m_pfnMoviePlayFinish = std::move(finished);
        Game::Host().StartRoutine(CallPlayMovie(path));
    });
}

// The game is held from the next frame until the movie ends, so the second wait outlasts it.
Routine VUIManager::CallPlayMovie(std::string path) {
    MoviePlayer::Play(path, MoviePlayer::Controls::CancelOnInput);
    co_await EndOfFrame();
    co_await EndOfFrame();
    m_pfnMoviePlayFinish.Take().Call();
}

} // namespace Vesk
