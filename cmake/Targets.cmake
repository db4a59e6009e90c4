# Settings shared by every target of the project.

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
endif()
add_compile_definitions(QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)

if(GM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# gm_add_library(<folder> SOURCES ... LINK ... [QML_TYPES])
# The static library gm_<folder>. QML_TYPES marks one that holds classes the scene uses.
function(gm_add_library folder)
    cmake_parse_arguments(arg "QML_TYPES" "" "SOURCES;LINK" ${ARGN})
    add_library(gm_${folder} STATIC ${arg_SOURCES})
    target_include_directories(gm_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(gm_${folder} PUBLIC ${arg_LINK})
    if(arg_QML_TYPES)
        set_target_properties(gm_${folder} PROPERTIES AUTOMOC ON)
        qt_extract_metatypes(gm_${folder})
    endif()
endfunction()
