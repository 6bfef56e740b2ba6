/*
 * Holds compile-time constants that can be read without creating an object.
 */
#pragma once

// The SDK's build constants.
struct VelkorSDK_Version {
    static constexpr int version = 89;
    static constexpr const char* channel = "CN";
    static constexpr const char* desc = "所有平台广告入口， GP的所有功能集合";
    static constexpr int engineGeneration = 2;
};
