#pragma once
#include <memory>

// A plain object that exists once: made on first GetSingleton, forgotten by RleaseSingleton.
template <class T> class TSingleton {
public:
    static T* GetSingleton() {
        if (!Holder()) Holder() = std::make_unique<T>();
        return Holder().get();
    }
    static void RleaseSingleton() { Holder().reset(); }

private:
    static std::unique_ptr<T>& Holder() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
