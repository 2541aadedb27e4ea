#pragma once
#include <functional>
#include <string>

#include "platform/Resources.h"

namespace platform::web {

// The game's on-demand pictures: loading one holds it at once, as on a device, and asks for its
// content to be fetched; the picture is drawn as soon as that content is in.
class WebResources : public NamedResources {
public:
    explicit WebResources(std::function<void(int pictureIndex)> onPictureWanted)
        : onPictureWanted_(std::move(onPictureWanted)) {}
    bool load(const std::string& name) override;

    // The picture index of a resource name "images/image<N>" (N from 1), or -1.
    static int pictureIndexOf(const std::string& name);

private:
    std::function<void(int)> onPictureWanted_;
};

}  // namespace platform::web
