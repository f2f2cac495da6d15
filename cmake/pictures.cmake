# Embeds every picture of assets/ as a resource named after its file: assets/ui/tick.png is
# resource_bytes("tick").

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS assets/*.png assets/*.jpg assets/*.bmp)
set(script "")
foreach(picture IN LISTS pictures)
    cmake_path(GET picture STEM name)
    string(TOUPPER ${name} name)
    # Without a statement between them, a name would be joined to the path before it.
    string(APPEND script "LANGUAGE 0, 0\n\"${name}\" RCDATA \"${picture}\"\n")
endforeach()

set(pictures_rc ${PROJECT_BINARY_DIR}/pictures.rc)
file(CONFIGURE OUTPUT ${pictures_rc} CONTENT "${script}")
set_source_files_properties(${pictures_rc} PROPERTIES OBJECT_DEPENDS "${pictures}")

# An object library, because the linker takes no resources out of an archive.
add_library(corvanta_pictures OBJECT ${pictures_rc})
