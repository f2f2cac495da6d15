# Compiler settings of everything in this project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
add_link_options(-static)

add_library(corvanta_options INTERFACE)
target_include_directories(corvanta_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(corvanta_options INTERFACE
    UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601 _GLIBCXX_ASSERTIONS)

# Narrow literals become code page 936, and a character that it lacks is an error. That rules out
# <chrono>, which holds a micro sign.
target_compile_options(corvanta_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=CP936>"
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>")

# The checks stay in the shipped program: the tests then run the very code that users get, and
# stopping is safer for their data than going on after undefined behaviour.
target_compile_options(corvanta_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")

# The host's include folder must never reach the cross compiler, so only nlohmann/ is linked in.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK /usr/include/nlohmann ${PROJECT_BINARY_DIR}/include/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/include)
