#pragma once

// The privacy-policy and user-agreement pages of the maker's Java game-centre class. Off the phone, or when
// the class or call fails, nothing happens.
class UserJumpAPI {
public:
    static void jumpUserprivacyPage();
    static void jumpUserServerPage();
};
