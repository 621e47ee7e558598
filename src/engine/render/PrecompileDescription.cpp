// The first stage's draws as the game keeps them, in a text of one line a variant: written from what warm-ups drew,
// and read back at launch for the threads that make them early.

#include "engine/render/PrecompileDescription.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/render/Gl.h"
#include "engine/render/PrecompileReplay.h"

#include <charconv>

// For what a texture is made of, which the driver can tell from version 3.1 on.
#include <GLES3/gl31.h>

namespace {

using Precompile::Integer;
using Precompile::Named;
using Precompile::NamedProgram;

// Given to Resources::Read, so it is a resource's path and not one on the disk.
constexpr const char* DescriptionFile = "Shaders/FirstStage.draws";

// Rejoins the words with single spaces, so defines that differ only in spacing compare equal and a
// line break among them cannot split a line of the text. The order of the words is kept, so the
// same defines in another order count as different.
std::string Normalised(const std::string& defines)
{
    return fmt::format("{}", fmt::join(Text::Words(defines), " "));
}

/// Visits every number of a described draw in the order that the text keeps them.
template <typename Visit>
void EachNumber(Named& named, Visit&& visit)
{
    // Line writes and Parse reads through this one function, so the order of the visits is the
    // text's format: adding, removing or moving one makes a text written before unreadable or,
    // worse, read into the wrong fields. The program and the marks are not visited: the program is
    // told by its shader's name and defines, and `later` has a field of its own.
    Precompile::Draw& draw = named.draw;
    visit(draw.indexed);
    visit(draw.blend);
    for (GLint& function : draw.blendFunctions)
        visit(function);
    for (GLint& equation : draw.blendEquations)
        visit(equation);
    for (GLboolean& mask : draw.colorMask)
        visit(mask);
    visit(draw.dither);
    visit(draw.alphaToCoverage);
    visit(draw.depthTest);
    visit(draw.depthFunction);
    visit(draw.depthMask);
    visit(draw.stencilTest);
    visit(draw.cull);
    visit(draw.cullFace);
    visit(draw.frontFace);
    visit(draw.polygonOffset);
    visit(draw.offsetFactor);
    visit(draw.offsetUnits);
    visit(draw.framebuffer);
    visit(draw.samples);
    // Counts colour, depth, stencil as 0, 1, 2, the order in which NameOf fills internalFormats.
    size_t target = 0;
    for (Precompile::Attachment* attachment : {&draw.color, &draw.depth, &draw.stencil}) {
        visit(attachment->type);
        for (GLint& part : attachment->format)
            visit(part);
        visit(named.internalFormats[target++]);
    }
    for (size_t unit = 0; unit < Precompile::Draw::Units; ++unit) {
        visit(draw.textures[unit]);
        Precompile::Sampled& sampled = draw.sampled[unit];
        visit(sampled.format);
        visit(sampled.widthIsPowerOfTwo);
        visit(sampled.heightIsPowerOfTwo);
        for (GLint& parameter : sampled.parameters)
            visit(parameter);
    }
    visit(draw.vertexArray);
    for (Precompile::Attribute& attribute : draw.attributes) {
        visit(attribute.enabled);
        visit(attribute.normalized);
        visit(attribute.integer);
        visit(attribute.components);
        visit(attribute.type);
        visit(attribute.stride);
        visit(attribute.divisor);
        visit(attribute.buffer);
        visit(attribute.offset);
        visit(attribute.apart);
    }
    for (GLuint& buffer : draw.uniformBuffers)
        visit(buffer);
}

// Gives for instance "a=0 b=3", and an empty text for no pairs. ParsePairs reads it back by
// splitting at spaces and then at '='.
std::string Pairs(const std::vector<std::pair<std::string, GLint>>& pairs)
{
    std::string text;
    for (const auto& [name, value] : pairs)
        text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, value);
    return text;
}

// Fields are parted by '|': shader, defines, samplers, blocks, numbers and, for some, "later". The
// draw is taken by value because EachNumber hands out references that can be written through.
std::string Line(Named named)
{
    std::string line = fmt::format("{}|{}|{}|{}|", named.program.shader, named.program.defines,
                                   Pairs(named.program.samplers), Pairs(named.program.blocks));
    const bool later = named.draw.later.on;
    bool first = true;
    EachNumber(named, [&](auto& value) {
        using Type = std::remove_cvref_t<decltype(value)>;
        // fmt writes the shortest decimal that reads back as the same float. Everything else is
        // widened first, so that a GLboolean comes out as a number and not as a character, and a
        // bool as 0 or 1.
        if constexpr (std::is_floating_point_v<Type>)
            line += fmt::format("{}{}", first ? "" : " ", value);
        else
            line += fmt::format("{}{}", first ? "" : " ", std::int64_t(value));
        first = false;
    });
    return later ? line + "|later" : line;
}

// An empty text is a valid empty list. One bad word refuses the whole: "a=0 b" gives null, since
// "b" splits into one part and not two.
std::optional<std::vector<std::pair<std::string, GLint>>> ParsePairs(std::string_view text)
{
    std::vector<std::pair<std::string, GLint>> pairs;
    for (const std::string& word : Text::Words(text)) {
        const std::vector<std::string> parts = Text::Split(word, '=');
        const std::optional<int> value = parts.size() == 2 ? Text::ParseInt(parts[1]) : std::nullopt;
        if (!value)
            return std::nullopt;
        pairs.emplace_back(parts[0], *value);
    }
    return pairs;
}

/// Each attribute's buffer is made as long as its offset and stride ask, so a damaged number must not ask for
/// gigabytes: GL takes no stride beyond 2048 bytes, and the game's vertices are far smaller.
bool IsSane(const Precompile::Draw& draw)
{
    // One mebibyte, 1048576 bytes.
    constexpr size_t LongestOffset = size_t(1) << 20;
    return std::ranges::all_of(draw.attributes, [](const Precompile::Attribute& attribute) {
        // The numbers of an attribute that is not enabled are not looked at.
        return !attribute.enabled ||
               (attribute.components >= 1 && attribute.components <= 4 && attribute.stride >= 0 &&
                attribute.stride <= 2048 && attribute.divisor >= 0 && attribute.offset <= LongestOffset);
    });
}

/// Null when the line is not one that Line writes.
std::optional<Named> Parse(std::string_view line)
{
    const std::vector<std::string> fields = Text::Split(line, '|');
    // Five fields make a plain draw, six one that is drawn later. A blank line has no shader's
    // name and is refused here too.
    if (fields.size() < 5 || fields.size() > 6 || fields[0].empty() || (fields.size() == 6 && fields[5] != "later"))
        return std::nullopt;
    Named named;
    named.draw.later.on = fields.size() == 6;
    named.program.shader = fields[0];
    named.program.defines = fields[1];
    const auto samplers = ParsePairs(fields[2]);
    const auto blocks = ParsePairs(fields[3]);
    if (!samplers || !blocks)
        return std::nullopt;
    named.program.samplers = *samplers;
    named.program.blocks = *blocks;
    const std::vector<std::string> numbers = Text::Words(fields[4]);
    size_t at = 0;
    bool valid = true;
    EachNumber(named, [&](auto& value) {
        using Type = std::remove_cvref_t<decltype(value)>;
        // Returning leaves only this visit: EachNumber still goes through the fields that remain,
        // and each of them lands here again without reading past the end.
        if (at == numbers.size()) {
            valid = false;
            return;
        }
        const std::string& word = numbers[at++];
        if constexpr (std::is_floating_point_v<Type>) {
            char* end = nullptr;
            value = std::strtof(word.c_str(), &end);
            // The whole word must be used up: "1.5x" stops at the x and is refused.
            valid = valid && end == word.c_str() + word.size();
        } else {
            std::int64_t number = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
            valid = valid && error == std::errc() && end == word.data() + word.size();
            // Assigned even when the word was bad, which does no harm, as the half-filled draw is
            // then dropped below.
            value = Type(number);
        }
    });
    // A line with too few numbers has cleared `valid` by now; one with too many is caught by `at`
    // stopping short of the count.
    if (!valid || at != numbers.size() || !IsSane(named.draw))
        return std::nullopt;
    return named;
}

/// What the game set in a program that a draw of another context must set too.
NamedProgram ProgramOf(const Shader& shader)
{
    // Asks GL about the program, so the context that owns it must be current.
    const GLuint id = shader.Id();
    NamedProgram program{shader.Name(), Normalised(shader.Defines()), Precompile::Samplers(id), {}};
    GLint blocks = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORM_BLOCKS, &blocks);
    for (GLuint index = 0; index < GLuint(blocks); ++index) {
        std::array<char, 64> name{};
        glGetActiveUniformBlockName(id, index, GLsizei(name.size()), nullptr, name.data());
        GLint binding = 0;
        glGetActiveUniformBlockiv(id, index, GL_UNIFORM_BLOCK_BINDING, &binding);
        program.blocks.emplace_back(name.data(), binding);
    }
    return program;
}

// GL tells a format only of what is bound, so the attachment is bound for the question and the
// former binding put back, leaving the warm-up's state as it was. Gives 0 where nothing is
// attached.
GLint InternalFormat(const Precompile::Attachment& attachment)
{
    GLint format = 0;
    if (attachment.type == GL_RENDERBUFFER) {
        const GLint bound = Integer(GL_RENDERBUFFER_BINDING);
        glBindRenderbuffer(GL_RENDERBUFFER, attachment.name);
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
        glBindRenderbuffer(GL_RENDERBUFFER, GLuint(bound));
    } else if (attachment.type == GL_TEXTURE) {
        const GLint bound = Integer(GL_TEXTURE_BINDING_2D);
        glBindTexture(GL_TEXTURE_2D, attachment.name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    }
    return format;
}

// Set by KeepDescription and not cleared again; `description` likewise only grows, from one
// warm-up to the next.
bool describing = false;
std::vector<Named> description;

/// Adds those not kept yet. One that a warm-up draws outside a Later is not later in any.
void Keep(std::vector<Named>& kept, const std::vector<Precompile::Draw>& draws)
{
    for (const Precompile::Draw& draw : draws)
        if (std::optional<Named> named = NameOf(draw, true)) {
            // Compares with each one kept so far, so the time grows with the square of the number
            // of variants.
            const auto found = std::ranges::find_if(kept, [&](const Named& each) { return each.Same(*named); });
            if (found == kept.end())
                kept.push_back(std::move(*named));
            else
                found->draw.later.on = found->draw.later.on && named->draw.later.on;
        }
}

// The heading's lines begin with '#', which ReadDescription skips; a line added to it needs one
// too.
std::string TextOf(const std::vector<Named>& kept)
{
    std::string text =
        "# What a new player's first stage draws, each variant with its shader's name, defines, samplers and\n"
        "# uniform blocks, for making its code on other threads at launch. Written by tools/describe-first-stage.\n";
    // In an order of their own, since the warm-up's depends on the names that GL gave.
    std::vector<std::string> lines;
    for (const Named& named : kept)
        lines.push_back(Line(named));
    // The same variants thus give the same text, in whatever order they were drawn.
    std::ranges::sort(lines);
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

} // namespace

// Null for a draw that cannot be described without this context's objects: one whose program no
// Shader owns, one into the display's own framebuffer, and one with a stencil test. Without
// `full`, samplers, blocks and internal formats are left empty and GL is not asked for them here,
// so such a result serves for comparing and not for writing down.
std::optional<Precompile::Named> Precompile::NameOf(const Draw& draw, bool full)
{
    const Shader* shader = Shader::Find(draw.program);
    if (!shader || draw.framebuffer == 0 || draw.stencilTest)
        return std::nullopt;
    Named named;
    named.program = full ? ProgramOf(*shader) : NamedProgram{shader->Name(), Normalised(shader->Defines()), {}, {}};
    named.draw = Precompile::Variant(draw);
    named.draw.program = 0;
    for (size_t unit = 0; unit < Precompile::Draw::Units; ++unit)
        if (named.draw.textures[unit] > 1)
            return std::nullopt;
    size_t target = 0;
    if (full)
        for (const Precompile::Attachment* attachment : {&draw.color, &draw.depth, &draw.stencil})
            named.internalFormats[target++] = InternalFormat(*attachment);
    return named;
}

// Without the file the list is empty. A line that Parse refuses costs only its own variant, and
// the empty piece after the last line break goes the same way.
std::vector<Precompile::Named> Precompile::ReadDescription()
{
    const std::optional<std::string> text = Resources::Read(DescriptionFile);
    std::vector<Named> named;
    if (!text)
        return named;
    for (const std::string& line : Text::Split(*text, '\n'))
        if (std::optional<Named> parsed = line.starts_with('#') ? std::nullopt : Parse(line))
            named.push_back(std::move(*parsed));
    return named;
}

void Precompile::KeepDescription()
{
    describing = true;
}

bool Precompile::Describing()
{
    return describing;
}

// Does not look at `describing`, which is for the caller to ask. The draws' programs and targets
// must still exist, with their context current, since NameOf asks GL about them.
void Precompile::Describe(const std::vector<Draw>& draws)
{
    Keep(description, draws);
}

// Leaves what is kept in place, so a later call returns these variants and those added since.
std::string Precompile::Description()
{
    return TextOf(description);
}

// Gathers into a list of its own, so what KeepDescription collects is neither used nor changed.
std::string Precompile::Description(const std::vector<Draw>& draws)
{
    std::vector<Named> kept;
    Keep(kept, draws);
    return TextOf(kept);
}
