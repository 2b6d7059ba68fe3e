# Sourced by the scripts that make or check the Windows release: the version (from
# CMakeLists.txt), the same as four numbers for Windows' version fields, and the release files.
version=$(sed -n 's/^project(QuillCFG VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
version_quad=$version
while [[ $version_quad != *.*.*.* ]]; do version_quad=$version_quad.0; done
release=QuillCFG-$version-windows-x64
release_zip=dist/$release.zip
release_setup=dist/$release-setup.exe
