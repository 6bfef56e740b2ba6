#pragma once
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class Pool;
namespace eng {
class GameObject;
}

// Watches the copies of one template in a pool: Look() tells how many were shown since the last look, so a test
// that looks once a frame sees every spawn (a copy is taken only while it is hidden).
class PoolWatch {
public:
    PoolWatch(const Pool& pool, const std::string& templatePath);
    // Copies shown now that were hidden (or not made) at the last look.
    int Look();
    // Copies shown now.
    int Shown() const;

private:
    const Pool& pool_;
    std::string key_;
    std::vector<eng::Ref<eng::GameObject>> shown_;
};
