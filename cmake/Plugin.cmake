# The plug-in's identity and formats, and JUCE, which is compiled once: into the target `Lumaro`.

set(LUMARO_JUCE_DIR "${PROJECT_SOURCE_DIR}/build/juce" CACHE PATH "A JUCE 8 source tree")
set(LUMARO_AAX_SDK_DIR "" CACHE PATH "The AAX SDK, where JUCE doesn't bring its own")

if(NOT EXISTS "${LUMARO_JUCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "No JUCE in ${LUMARO_JUCE_DIR}: run scripts/setup, or set LUMARO_JUCE_DIR")
endif()

add_subdirectory("${LUMARO_JUCE_DIR}" juce EXCLUDE_FROM_ALL)

set(formats VST3)

if(WIN32 AND LUMARO_AAX_SDK_DIR)
    juce_set_aax_sdk_path("${LUMARO_AAX_SDK_DIR}")
    list(APPEND formats AAX)
elseif(WIN32 AND EXISTS "${LUMARO_JUCE_DIR}/modules/juce_audio_plugin_client/AAX/SDK")
    list(APPEND formats AAX)
endif()

juce_add_plugin(Lumaro
    PRODUCT_NAME "Q38 Lumaro"
    DESCRIPTION "Master-bus stabilization limiter"
    COMPANY_NAME "Vexmoor Modular"
    PLUGIN_MANUFACTURER_CODE Vexm
    PLUGIN_CODE Jtdk
    BUNDLE_ID com.VexmoorModular.Q38Lumaro
    AAX_IDENTIFIER com.VexmoorModular.Q38Lumaro
    VST3_CATEGORIES Fx EQ Filter
    # Writing the optional manifest would run the plug-in, which puts a Default preset among the builder's documents.
    VST3_AUTO_MANIFEST FALSE
    FORMATS ${formats})

target_compile_definitions(Lumaro PUBLIC JUCE_WEB_BROWSER=0 JUCE_USE_CURL=0 JUCE_VST3_CAN_REPLACE_VST2=0)

# What our code links to use that JUCE.
add_library(lumaro_juce INTERFACE)
target_link_libraries(lumaro_juce INTERFACE Lumaro)
target_include_directories(lumaro_juce SYSTEM INTERFACE $<TARGET_PROPERTY:Lumaro,INCLUDE_DIRECTORIES>)
target_compile_definitions(lumaro_juce INTERFACE $<TARGET_PROPERTY:Lumaro,COMPILE_DEFINITIONS>)

# lumaro_add_library(<name> SOURCES <files>... [USES <targets>...]): one layer of our own code.
function(lumaro_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/source")
    target_link_libraries(${name} PUBLIC ${arg_USES} lumaro_juce PRIVATE lumaro_warnings)
endfunction()
