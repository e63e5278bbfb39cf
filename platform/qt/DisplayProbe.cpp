/*
 * Opens a trial connection to the X display, closes it again and turns a failure into a message.
 * The client library is loaded at run time; where it or one of the three functions cannot be
 * found, the answer is true and the toolkit goes ahead.
 */
#include "platform/qt/DisplayProbe.h"

#include <dlfcn.h>

#include <cstdlib>

bool XDisplayAnswers(std::string& error)
{
    const char* display = std::getenv("DISPLAY");
    const std::string name = display != nullptr ? display : "";
    // The X client library Qt's xcb platform links; without it Qt reports the problem itself.
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (xcb == nullptr)
        return true;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool answers = true;
    if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
        void* connection = connect(name.c_str(), nullptr);
        // xcb_connect returns an object even when it fails, so the error state has to be asked
        // for, and the object is released in either case.
        answers = connection != nullptr && hasError(connection) == 0;
        if (connection != nullptr)
            disconnect(connection);
    }
    dlclose(xcb);
    if (!answers)
        error = "Cannot open display " + name + ": no X server answers there (check DISPLAY).";
    return answers;
}
