/*
 * Creates a uniquely named folder under the system temp directory with mkdtemp, builds paths
 * inside it through File, and deletes it with everything in it when the object goes out of scope.
 * Write, Read and Exists all take names relative to that folder. Copying is deleted so that only
 * one object ever removes the folder.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vestrino::testing {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vestrino-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

  private:
    std::string path_;
};

// File bytes from lines, each ended with CR LF.
inline std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    // For {"a", "b"} the result is "a\r\nb\r\n": the last line gets its CR LF too.
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace vestrino::testing
