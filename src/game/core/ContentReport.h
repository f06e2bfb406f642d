#pragma once

// Collects the problems found in one content file, each as "<file>: field '<path>' <what>", so
// every message names the file and the place inside it.

#include <cstdio>
#include <string>
#include <vector>

namespace game {

class ContentReport {
  public:
    /// Appends to `out`, which must outlive the report. `file` is the file's name as shown to people.
    ContentReport(std::string file, std::vector<std::string>& out) : file_(std::move(file)), out_(&out) {}

    const std::string& file() const { return file_; }
    /// Records a problem of the field at `path` ("skinData.weaponDatas[3].prefix"), unless reading
    /// already reported that field or one that holds it.
    void Error(const std::string& path, const std::string& what) {
        for (const std::string& read : readFaults_)
            if (read.empty() || path == read ||
                (path.size() > read.size() && path.compare(0, read.size(), read) == 0 &&
                 (path[read.size()] == '.' || path[read.size()] == '[')))
                return;
        out_->push_back(file_ + ": field '" + (path.empty() ? std::string("(root)") : path) + "' " + what);
    }
    /// Records a problem of the file as a whole (missing, not JSON).
    void FileError(const std::string& what) { out_->push_back(file_ + ": " + what); }
    /// Takes a reading fault that already names its field ("field 'x' is missing"); later checks
    /// of that field stay silent, since its value is only the default.
    void AddReadFault(const std::string& message) {
        const std::string open = "field '";
        if (message.compare(0, open.size(), open) == 0) {
            const size_t end = message.find('\'', open.size());
            std::string path = message.substr(open.size(), end - open.size());
            readFaults_.push_back(path == "(root)" ? std::string() : path);
        }
        out_->push_back(file_ + ": " + message);
    }

  private:
    std::string file_;
    std::vector<std::string>* out_;
    std::vector<std::string> readFaults_;
};

/// A number as people write it: "1.2", "0.05", "1000".
inline std::string FormatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

/// "a.b" / "a[3]" path building shared by the checks.
inline std::string FieldPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "." + name;
}
inline std::string ElementPath(const std::string& parent, size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

}  // namespace game
