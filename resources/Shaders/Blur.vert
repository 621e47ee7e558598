#include "Post.vert"
