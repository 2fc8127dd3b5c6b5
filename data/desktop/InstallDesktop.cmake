# Runs at install time (cmake --install --prefix DIR): the desktop entries name the
# executable by its full installed path, so they work even when DIR/bin is not on PATH.
set(kv_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(KV_BINDIR "${CMAKE_INSTALL_PREFIX}/${KV_INSTALL_BINDIR}")
# Quoted only where the path needs it: xdg-open's own reader of Exec does not undo quotes.
set(KV_EXEC "${KV_BINDIR}/KV_QX9")
if(KV_EXEC MATCHES "[ \t\"'\\\\]")
  set(KV_EXEC "\"${KV_EXEC}\"")
endif()
set(kv_apps "${kv_root}/${KV_INSTALL_DATADIR}/applications")
file(MAKE_DIRECTORY "${kv_apps}")

configure_file("${KV_DESKTOP_SOURCE}/kv_qx9.desktop.in" "${kv_apps}/kv_qx9.desktop" @ONLY)
message(STATUS "Installing: ${kv_apps}/kv_qx9.desktop")
string(REPLACE "|" ";" kv_editions "${KV_EDITIONS}")
foreach(pair ${kv_editions})
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 KV_EDITION)
  list(GET pair 1 KV_TOWN)
  configure_file("${KV_DESKTOP_SOURCE}/kv_qx9-edition.desktop.in"
                 "${kv_apps}/kv_qx9-${KV_EDITION}.desktop" @ONLY)
  message(STATUS "Installing: ${kv_apps}/kv_qx9-${KV_EDITION}.desktop")
endforeach()

# The caches the desktop reads; skipped where the tools are missing or DESTDIR stages
# a package (its installation runs them).
if(NOT "$ENV{DESTDIR}")
  find_program(kv_update_mime update-mime-database)
  find_program(kv_update_desktop update-desktop-database)
  if(kv_update_mime)
    execute_process(COMMAND "${kv_update_mime}" "${kv_root}/${KV_INSTALL_DATADIR}/mime")
  endif()
  if(kv_update_desktop)
    execute_process(COMMAND "${kv_update_desktop}" "${kv_apps}")
  endif()
endif()
