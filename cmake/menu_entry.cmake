# Run by `cmake --install`: writes the menu entry with the installed program's path in its
# Exec= key, quoted and escaped as desktop entries require, so that any prefix works.
set(program "${CMAKE_INSTALL_PREFIX}/${VESTRINO_BINDIR}/vestrino")
string(REPLACE "\\" "\\\\" quoted "${program}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
# Every string value escapes its backslashes once more.
string(REPLACE "\\" "\\\\" quoted "${quoted}")
set(VESTRINO_EXEC "\"${quoted}\"")
configure_file("${VESTRINO_ENTRY_TEMPLATE}" "${VESTRINO_ENTRY_WORK}/org.vestrino.Vestrino.desktop" @ONLY)
file(INSTALL "${VESTRINO_ENTRY_WORK}/org.vestrino.Vestrino.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${VESTRINO_DATADIR}/applications")
