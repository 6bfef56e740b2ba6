#pragma once

// The maker SDK's logging switch.
class LogUtil {
public:
    static inline bool showLog = true;
};
