/*
 * Replaces the gaps in a text one after another: filled finds each gap, and evaluate gives the
 * text that goes there.
 */
#include "bake/template.hpp"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// A name, or a name with sums that are worked from left to right: "width-12/2".
std::string evaluate(const std::string& expression, const Values& values) {
    // The whole expression is looked up first, so a name that itself holds a "-" is not split into
    // a subtraction. Its value is returned untouched and need not be a number.
    if (const auto found = values.find(expression); found != values.end()) return found->second;
    const auto end = expression.find_first_of("+-*/");
    if (end == expression.npos) throw std::runtime_error("no value for {{" + expression + "}}");

    double result = 0;
    std::istringstream sums(evaluate(expression.substr(0, end), values) + expression.substr(end));
    sums >> result;
    // No sign binds tighter than another: with a width of 100, "width-12/2" goes to 88 and then to
    // 44.
    while (sums && !sums.eof()) {
        char sign = 0;
        double operand = 0;
        sums >> sign >> operand;
        if (sign == '+') result += operand;
        if (sign == '-') result -= operand;
        if (sign == '*') result *= operand;
        if (sign == '/') result /= operand;
    }
    if (!sums) throw std::runtime_error("cannot work out {{" + expression + "}}");
    return fmt::format("{:g}", result);
}

}  // namespace

std::string filled(std::string text, const Values& values) {
    for (auto open = text.find("{{"); open != text.npos; open = text.find("{{", open)) {
        const auto name = text.substr(open + 2, text.find("}}", open) - open - 2);
        const std::string value = evaluate(name, values);
        text.replace(open, name.size() + 4, value);
        // Steps over the inserted value, so that braces within it are not filled in turn.
        open += value.size();
    }
    return text;
}

}  // namespace bake
