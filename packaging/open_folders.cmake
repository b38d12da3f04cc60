# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged files before it packs them: every folder is open
# to all to read, whatever the umask of whoever packs (the install makes the
# folders under it).
file(CHMOD_RECURSE ${CPACK_TEMPORARY_INSTALL_DIRECTORY}
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
