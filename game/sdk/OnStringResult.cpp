/*
 * Builds the receiver through the inherited Create template and registers StringResultReceiver as
 * its base type.
 */
#include "game/sdk/OnStringResult.h"

#include "engine/core/TypeBuilder.h"

OnStringResult* OnStringResult::createCallback(const std::string& tag, SdkTextAction cb) {
    return Create<OnStringResult>(tag, std::move(cb), true);
}

void OnStringResult::Register(eng::TypeBuilder<OnStringResult>& t) {
    t.base<StringResultReceiver>();
}
