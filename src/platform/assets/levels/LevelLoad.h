#pragma once

#include "platform/assets/requests/AsyncRequest.h"

#include <vector>

namespace Vesk {

class Asset;
class LevelFile;
class Template;

// An asynchronous level load, one step a frame. See Levels::LoadAsync.
class LevelLoad final : public AsyncRequest, public std::enable_shared_from_this<LevelLoad> {
public:
    explicit LevelLoad(std::string_view name);
    ~LevelLoad() override;

    // Rises from 0, stands at 0.9 in the frame before the switch, and is 1 after it.
    float Progress() const { return _progress; }

private:
    friend class Levels;

    void ContinueWith(void (LevelLoad::*step)());

    void ReadFile();
    void LoadTemplates();
    void Build();
    void Switch();

    std::string _name;
    float _progress = 0;
    std::unique_ptr<LevelFile> _file;
    std::vector<std::string> _templatePaths;
    std::vector<std::shared_ptr<Asset>> _templates; // held, so that no unloading undoes the work
    std::shared_ptr<Template> _level;
};

} // namespace Vesk
