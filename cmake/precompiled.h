// System headers that nearly every file needs, compiled once for each library.
#pragma once

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
