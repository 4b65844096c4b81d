#pragma once
// The errors that end a calculation run. Each carries the message the user sees;
// the run shows it in the error box (with the closing "." rule of ErrorBoxText).

#include <stdexcept>
#include <string>

namespace fluvane {

class EFluvaneError : public std::runtime_error {
public:
    explicit EFluvaneError(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The whole message, even when the quoted text holds a NUL byte that would
    // end what() early.
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// Arithmetic faults of the engine and of storing an entry value into a double.
class EMathError : public EFluvaneError {
public:
    using EFluvaneError::EFluvaneError;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("不正な浮動小数点数演算命令") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("0 による浮動小数点数除算") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("浮動小数点数のオーバーフロー") {}
};

// An entry text that is not a number.
class EConvertError : public EFluvaneError {
public:
    explicit EConvertError(const std::string& text)
        : EFluvaneError("'" + text + "' は浮動小数点数ではありません") {}
};

// A failed write or close of the result file; errorCode is the file layer's code.
class EInOutError : public EFluvaneError {
public:
    EInOutError(int code, const std::string& message) : EFluvaneError(message), errorCode(code) {}
    int errorCode;
};

}  // namespace fluvane
