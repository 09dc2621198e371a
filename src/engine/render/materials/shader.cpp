#include "engine/render/materials/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "base/enum_names.h"
#include "base/globals.h"
#include "base/log.h"
#include "engine/assets/resources.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/gpu/shader_program.h"
#include "engine/render/gpu/texture.h"

namespace ironwake {
namespace {

struct ShaderLibrary {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> Shaders;
    PropertyBlock Globals;
};

std::string ReadShaderFile(std::string_view name) {
    std::optional<std::string> source = Resources::Read(fmt::format("Shaders/{}.glsl", name));
    if (!source) Resources::ThrowMissing("shader", name);
    return std::move(*source);
}

template <class E>
E ParseChoice(const std::string& word) {
    const std::optional<E> choice = ParseEnum<E>(word);
    if (!choice) throw std::runtime_error(fmt::format("'{}' is not a choice here", word));
    return *choice;
}

bool ParseSwitch(const std::string& word) {
    if (word != "On" && word != "Off") throw std::runtime_error("expected On or Off");
    return word == "On";
}

// "2.5", or "vec3(1, 0.5, 0)".
std::vector<float> ParseNumbers(std::string text) {
    // Drops the type name, which would stop the number parsing at once. "vec3(1, 0.5, 0)" becomes
    // "1  0.5  0)", and reading ends at the closing bracket with three numbers.
    if (const size_t bracket = text.find('('); bracket != std::string::npos) text.erase(0, bracket + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<float> numbers;
    for (float number = 0; words >> number;) numbers.push_back(number);
    if (numbers.empty()) throw std::runtime_error("expected numbers, white or black");
    return numbers;
}

}  // namespace

// One compiled form of the shader. Broken means that compiling failed, which is different from a
// program that is not there yet or no longer alive.
struct Shader::Variant {
    std::vector<std::string> Keywords;
    int Pass = 0;
    bool IsSkinned = false;
    bool IsBroken = false;
    std::unique_ptr<ShaderProgram> Program;
};

Shader::Shader(std::string name, std::string_view source) : _name(std::move(name)) {
    ReadSource(_name, source);
}

// Defined here because `Variant` and `ShaderProgram` are incomplete types in the header.
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Global<ShaderLibrary>().Shaders;
    if (const auto known = shaders.find(name); known != shaders.end()) return known->second;
    // The shader is built before it is added, so one that throws leaves no entry and the next call
    // tries again.
    return shaders.emplace(name, std::make_shared<Shader>(std::string(name), ReadShaderFile(name))).first->second;
}

PropertyBlock& Shader::Globals() {
    return Global<ShaderLibrary>().Globals;
}

ShaderProgram* Shader::Program(const std::vector<std::string>& keywords, int pass, bool isSkinned) {
    auto variant = std::ranges::find_if(_variants, [&](const Variant& known) {
        // Keyword lists are compared in order, so callers must pass them sorted for equal sets to
        // share a variant.
        return known.Pass == pass && known.IsSkinned == isSkinned && known.Keywords == keywords;
    });
    // This may move the variants in memory, but each program is held by pointer, so programs
    // returned earlier stay where they are.
    if (variant == _variants.end()) variant = _variants.insert(variant, Variant{keywords, pass, isSkinned});
    // A program that is no longer alive is compiled again, but a broken variant is not retried.
    if (!variant->IsBroken && !(variant->Program && variant->Program->IsAlive())) Compile(*variant);
    return variant->IsBroken ? nullptr : variant->Program.get();
}

void Shader::ReadSource(const std::string& file, std::string_view source) {
    const size_t fileNumber = _files.size();
    // Listed before its lines are read, so that a file which includes itself, directly or through
    // others, is found in the list and skipped.
    _files.push_back(file);
    // Makes compiler messages give the line in the original file and the file's index in `_files`.
    _code += fmt::format("#line 1 {}\n", fileNumber);

    std::istringstream lines{std::string(source)};
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        const size_t filesBefore = _files.size();
        try {
            const std::string code = ReadLine(line);
            _code += code + '\n';
        } catch (const std::exception& error) {
            // An error inside an include passes through here once per level, so the message names
            // the chain of files and lines that led to it.
            throw std::runtime_error(fmt::format("Shader '{}', line {}: {}", file, lineNumber, error.what()));
        }
        if (_files.size() != filesBefore) _code += fmt::format("#line {} {}\n", lineNumber + 1, fileNumber);
    }
}

// Takes from a line what is ours and returns what is left for the compiler.
std::string Shader::ReadLine(const std::string& line) {
    // Only the part before the semicolon is split into words. The uniform rule therefore needs
    // spaces around '='; without them the line passes on unchanged.
    std::istringstream words(line.substr(0, line.find(';')));
    std::string first, second, third, fourth;
    words >> first >> second >> third >> fourth;

    if (first == "#include") {
        std::erase(second, '"');
        // A file is pasted in only once per shader, however many others include it. The nested
        // call appends to `_code` itself, so the line is left empty here.
        if (std::ranges::find(_files, second) == _files.end()) ReadSource(second, ReadShaderFile(second));
        return "";
    }
    if (first == "#pragma") {
        ReadPragma(second, third);
        return "";
    }
    if (first == "uniform" && fourth == "=") {
        std::string value;
        // Takes all that remains, since a value such as "vec3(1, 0.5, 0)" contains spaces.
        std::getline(words >> std::ws, value);
        ReadDefault(third, value);
        // GLSL ES allows no initial values on uniforms. "uniform float _Gloss = 0.5;" goes on as
        // "uniform float _Gloss;" and 0.5 is stored as the default.
        return fmt::format("uniform {} {};", second, third);
    }
    return line;
}

void Shader::ReadPragma(const std::string& setting, const std::string& value) {
    if (setting == "queue") {
        _queue = static_cast<int>(ParseNumbers(value).front());
    } else if (setting == "blend") {
        _state.Blend = ParseChoice<BlendMode>(value);
    } else if (setting == "cull") {
        _state.Cull = ParseChoice<CullMode>(value);
    } else if (setting == "depth_test") {
        _state.DepthTest = ParseSwitch(value);
    } else if (setting == "depth_write") {
        _state.DepthWrite = ParseSwitch(value);
    } else {
        throw std::runtime_error(fmt::format("there is no setting '{}'", setting));
    }
}

void Shader::ReadDefault(const std::string& name, const std::string& value) {
    if (value == "white" || value == "black") {
        _defaults.SetTexture(name, value == "white" ? Texture::White() : Texture::Black());
    } else {
        _defaults.SetFloatArray(name, ParseNumbers(value));
    }
}

void Shader::Compile(Variant& variant) const {
    // The definitions come first so that the code's preprocessor conditions see them. They do not
    // shift reported lines, because the code opens with its own #line.
    std::string definitions = fmt::format("#define PASS {}\n", variant.Pass);
    if (variant.IsSkinned) definitions += "#define SKINNED\n";
    for (const std::string& keyword : variant.Keywords) definitions += fmt::format("#define {}\n", keyword);
    if (GraphicsDevice* device = ExistingGlobal<GraphicsDevice>()) ++device->Statistics.ProgramsCompiled;
    try {
        variant.Program = std::make_unique<ShaderProgram>(definitions + _code);
    } catch (const std::exception& error) {
        // Stops `Program` from compiling this variant at every draw and logging the error again.
        variant.IsBroken = true;
        Log::Error("Shader '{}' does not compile (files, from 0: {}): {}", _name, fmt::join(_files, ", "),
                   error.what());
    }
}

}  // namespace ironwake
