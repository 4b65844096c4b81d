#pragma once
// The two ways a general case is turned away: a value that cannot be used (named
// by its case-file path, for example "fluid.n"), and a case the model has no
// steady solution for (backflow, a slot that does not yield, ...).

#include <stdexcept>
#include <string>

namespace fluvane::model {

class TInvalidCase : public std::runtime_error {
public:
    TInvalidCase(std::string path, const std::string& why)
        : std::runtime_error(path + ": " + why), path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class TNoSteadySolution : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace fluvane::model
