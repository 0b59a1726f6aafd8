// The game's precompiled headers and the test library's, for the tests (see compiler.cmake).
#include "cmake/game_headers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
