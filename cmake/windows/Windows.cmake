# The Windows program: one GUI .exe that needs no DLL, with its icon and version resources, its console
# companion .com, and the zip that carries both with a short README.txt.
# The test programs run under Wine, so they are listed when the suite runs, not when they are built.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
set(windows_dir ${PROJECT_BINARY_DIR}/windows)
set(windows_packaging ${PROJECT_SOURCE_DIR}/packaging/windows)
set(icons ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor)

# The Linux icon's own pictures; the 256 px one goes in as PNG, as Windows expects of that size.
find_program(TAVRIK_ICOTOOL icotool REQUIRED)
set(TAVRIK_WINDOWS_ICO ${windows_dir}/tavrik-gaming-tools.ico)
set(icon_pngs)
foreach(size 16 32 48 256)
  list(APPEND icon_pngs ${icons}/${size}x${size}/apps/${TAVRIK_APP_ID}.png)
endforeach()
list(GET icon_pngs 3 icon_256)
list(REMOVE_AT icon_pngs 3)
add_custom_command(OUTPUT ${TAVRIK_WINDOWS_ICO}
  COMMAND ${TAVRIK_ICOTOOL} --create --output=${TAVRIK_WINDOWS_ICO} ${icon_pngs} --raw=${icon_256}
  DEPENDS ${icon_pngs} ${icon_256}
  COMMENT "Making the Windows icon")

set(TAVRIK_WINDOWS_MANIFEST ${windows_dir}/tavrik-gaming-tools.manifest)
configure_file(${windows_packaging}/tavrik-gaming-tools.manifest.in ${TAVRIK_WINDOWS_MANIFEST} @ONLY)
configure_file(${windows_packaging}/tavrik-gaming-tools.rc.in ${windows_dir}/tavrik-gaming-tools.rc @ONLY)
# The program is defined in another folder: the icon is made by a target of its own, the resources
# are rebuilt when the icon or the manifest changes.
add_custom_target(windows-icon DEPENDS ${TAVRIK_WINDOWS_ICO})
add_dependencies(tavrik-gaming-tools windows-icon)
target_sources(tavrik-gaming-tools PRIVATE ${windows_dir}/tavrik-gaming-tools.rc)
set_source_files_properties(${windows_dir}/tavrik-gaming-tools.rc TARGET_DIRECTORY tavrik-gaming-tools PROPERTIES
  OBJECT_DEPENDS "${TAVRIK_WINDOWS_ICO};${TAVRIK_WINDOWS_MANIFEST}")
set_target_properties(tavrik-gaming-tools PROPERTIES WIN32_EXECUTABLE ON)

# The zip: one folder, as portable Windows programs come, holding the stripped programs and the README
# with Windows line breaks; Explorer's "Extract All" then makes that folder instead of spilling the files.
set(zip_name tavrik-gaming-tools-${TAVRIK_VERSION}-windows-x64)
set(zip_folder tavrik-gaming-tools-${TAVRIK_VERSION})
set(zip_dir ${windows_dir}/zip)
set(TAVRIK_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${zip_name}.zip)
configure_file(${windows_packaging}/README.txt.in ${zip_dir}/${zip_folder}/README.txt @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${TAVRIK_WINDOWS_ZIP}
  COMMAND ${CMAKE_STRIP} --strip-all -o ${zip_dir}/${zip_folder}/tavrik-gaming-tools.exe $<TARGET_FILE:tavrik-gaming-tools>
  COMMAND ${CMAKE_STRIP} --strip-all -o ${zip_dir}/${zip_folder}/tavrik-gaming-tools.com
          $<TARGET_FILE:tavrik-gaming-tools-console>
  COMMAND ${CMAKE_COMMAND} -E rm -f ${TAVRIK_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${zip_dir}
          ${CMAKE_COMMAND} -E tar cf ${TAVRIK_WINDOWS_ZIP} --format=zip ${zip_folder}
  DEPENDS tavrik-gaming-tools tavrik-gaming-tools-console ${zip_dir}/${zip_folder}/README.txt
  COMMENT "Packing ${zip_name}.zip")
add_custom_target(windows-zip ALL DEPENDS ${TAVRIK_WINDOWS_ZIP})
