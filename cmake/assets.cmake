# Embeds every file under assets/ in the program; engine/core/assets.h reads them back.

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
if(BLADEVAULT_DISTRIBUTION)
    set(manifest ${PROJECT_BINARY_DIR}/generated/assets/VornikCloudBuildManifest.json)
    file(CONFIGURE OUTPUT ${manifest} CONTENT
         "{\"cloudBuildTargetName\": \"android-distribution\", \"buildNumber\": \"${PROJECT_VERSION}\"}\n")
    list(APPEND asset_files ${manifest})
endif()
set(EMBEDDED_ASSETS ${PROJECT_BINARY_DIR}/generated/embedded_assets.cpp)
list(JOIN asset_files "\n" asset_list)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/assets.list CONTENT "${asset_list}\n")

add_custom_command(
    OUTPUT ${EMBEDDED_ASSETS}
    COMMAND ${CMAKE_COMMAND} -DLIST=${PROJECT_BINARY_DIR}/generated/assets.list -DOUTPUT=${EMBEDDED_ASSETS}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    DEPENDS ${asset_files} ${PROJECT_BINARY_DIR}/generated/assets.list ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    COMMENT "Embedding assets")
