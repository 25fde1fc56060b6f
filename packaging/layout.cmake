# Run at install time, before the files that name installed paths are installed: chooses the
# program's folder and writes the desktop entry and the menu launcher for the prefix installed
# into. An install into /usr follows Debian's layout for games (the program in /usr/games, the
# manual page compressed); any other prefix keeps bin/ and a plain manual page.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(TIRVO_PROGRAM_DIR games)
  set(TIRVO_MAN_PAGE tirvo.6.gz)
else()
  set(TIRVO_PROGRAM_DIR ${TIRVO_BINDIR})
  set(TIRVO_MAN_PAGE tirvo.6)
endif()
set(TIRVO_PROGRAM "${CMAKE_INSTALL_PREFIX}/${TIRVO_PROGRAM_DIR}/tirvo")
set(TIRVO_LAUNCHER "${CMAKE_INSTALL_PREFIX}/${TIRVO_LIBEXECDIR}/tirvo/tirvo-menu")
# One folder per prefix, so installs into different prefixes at the same time do not mix.
string(MD5 TIRVO_PREFIX_KEY "${CMAKE_INSTALL_PREFIX}")
set(made ${TIRVO_STAGE}/install/${TIRVO_PREFIX_KEY})
configure_file(${TIRVO_STAGE}/${TIRVO_APP_ID}.desktop.in ${made}/${TIRVO_APP_ID}.desktop @ONLY)
configure_file(${TIRVO_SOURCE}/menu-launcher.in ${made}/tirvo-menu @ONLY)
