set(LUMARO_SANITIZERS "" CACHE STRING "Sanitizers to build everything with, as given to -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

if(MSVC)
    add_compile_options(/utf-8 /bigobj /permissive-)
endif()

if(LUMARO_SANITIZERS)
    add_compile_options(-fsanitize=${LUMARO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LUMARO_SANITIZERS})
endif()

# Our own files link this; JUCE's don't.
add_library(lumaro_warnings INTERFACE)

if(MSVC)
    target_compile_options(lumaro_warnings INTERFACE /W4)
else()
    target_compile_options(lumaro_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor -Werror)
endif()
