// The test library's headers, precompiled on top of the game's (see compiler.cmake).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
