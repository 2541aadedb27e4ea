// The one translation unit that holds stb_image's implementation: the game checks content pages with
// it, and the renderer decodes them.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
