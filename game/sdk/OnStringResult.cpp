#include "game/sdk/OnStringResult.h"

OnStringResult* OnStringResult::createCallback(const std::string& tag, SdkTextAction cb) {
    return Create<OnStringResult>(tag, std::move(cb), true);
}
