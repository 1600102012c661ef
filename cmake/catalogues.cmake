# Translation catalogues compiled in: ft_add_catalogues(<prefix> <name> <ts folder> <target>
# LANGUAGES <code>...) compiles <ts folder>/<name>_<code>.ts with lrelease, embeds the .qm
# files under :/<prefix>/translations and sets <target>_RESOURCES and <target>_QM_FILES in the
# caller's scope; the target <target>_lupdate refreshes the .ts files from the sources (run by
# hand, so that a build never rewrites the source tree).
function(ft_add_catalogues prefix name ts_folder target)
    cmake_parse_arguments(PARSE_ARGV 4 arg "" "" "LANGUAGES")
    set(ts_files)
    foreach(language IN LISTS arg_LANGUAGES)
        list(APPEND ts_files ${ts_folder}/${name}_${language}.ts)
    endforeach()
    qt5_add_translation(qm_files ${ts_files})
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations.qrc)
    set(qrc_text "<RCC>\n    <qresource prefix=\"/${prefix}/translations\">\n")
    foreach(qm IN LISTS qm_files)
        get_filename_component(qm_name ${qm} NAME)
        string(APPEND qrc_text "        <file>${qm_name}</file>\n")
    endforeach()
    string(APPEND qrc_text "    </qresource>\n</RCC>\n")
    file(WRITE ${qrc}.in "${qrc_text}")
    configure_file(${qrc}.in ${qrc} COPYONLY)
    qt5_add_resources(resources ${qrc})
    set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${qm_files}")
    add_custom_target(${target}_lupdate
        COMMAND Qt5::lupdate -no-obsolete -locations none ${CMAKE_CURRENT_SOURCE_DIR} -ts ${ts_files}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Refreshing the translation catalogues of ${target}"
        VERBATIM)
    set(${target}_RESOURCES ${resources} PARENT_SCOPE)
    set(${target}_QM_FILES ${qm_files} PARENT_SCOPE)
endfunction()
