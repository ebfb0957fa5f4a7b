/*
 * Records each accepted web address and, once enabled, hands it to the desktop's opener as a child
 * process. The record is made before the launch and does not depend on it, so LastOpened answers
 * in a headless run too.
 */
#include "platform/assets/services/Browser.h"

#include "platform/assets/requests/Url.h"
#include "platform/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace Vesk::Browser {
namespace {

bool isEnabled = false;
std::string lastOpened;

void Launch(std::string url) {
    std::string opener = "xdg-open";
    // The spawn call wants writable, null-terminated strings and a null at the end of the list,
    // hence the local copies.
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno.
    if (const int error =
            posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
        Log::Warning("cannot start {}: {}", opener, std::strerror(error));
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

void Enable() {
    isEnabled = true;
}

void Open(std::string_view url) {
    if (!Url::IsWeb(url)) {
        Log::Warning("only http and https pages can be opened, not \"{}\"", url);
        return;
    }
    lastOpened = url;
    if (isEnabled) {
        Launch(lastOpened);
    }
}

const std::string& LastOpened() {
    return lastOpened;
}

} // namespace Vesk::Browser
