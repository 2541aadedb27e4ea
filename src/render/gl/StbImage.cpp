// The one translation unit that holds stb_image_write's implementation (stb_image's is the game
// library's, src/content/StbImage.cpp).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
