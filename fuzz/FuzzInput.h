#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Splits a fuzzer's bytes into the pieces a harness feeds its target.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}

    const std::string& text() const { return bytes_; }
    // The first byte (0 without one) and the text after it.
    uint8_t selector() const { return bytes_.empty() ? 0 : static_cast<uint8_t>(bytes_[0]); }
    std::string rest() const { return bytes_.empty() ? std::string() : bytes_.substr(1); }
    // The text cut at every `separator`, empty pieces kept.
    std::vector<std::string> Split(char separator) const {
        std::vector<std::string> out(1);
        for (char c : bytes_) {
            if (c == separator)
                out.emplace_back();
            else
                out.back() += c;
        }
        return out;
    }

    // Writes the whole input as `file`, making its folders.
    void WriteTo(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    }

private:
    std::string bytes_;
};
