#pragma once

#include <stdexcept>
#include <string>

// The platform's error classes. All derive from std::runtime_error so callers can catch broadly.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// A stored layout that cannot be read; the message names the line.
class ELayoutError : public Exception {
public:
    ELayoutError(int line, const std::string& problem)
        : Exception("line " + std::to_string(line) + ": " + problem), Line(line), Problem(problem) {}
    int Line;
    std::string Problem;
};
