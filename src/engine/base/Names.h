#pragma once

#include <array>
#include <string_view>
#include <typeinfo>
#include <utility>

// A class's name without its namespace, as content and the pilot spell it.
std::string_view TypeName(const std::type_info& type);

namespace detail {

constexpr int MAX_ENUM_VALUES = 32;

// The compiler's own signature of this function ends in "= Ease::Linear]", or in "= (Ease)31]" for a gap.
template <auto value>
constexpr std::string_view SpellEnumerator()
{
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_prefix(signature.find("value = "));
    signature = signature.substr(0, signature.find_first_of(";]"));
    signature.remove_prefix(signature.find_last_of(":) ") + 1);
    return signature[0] <= '9' ? std::string_view() : signature;
}

template <typename E, int... values>
constexpr auto SpellEnum(std::integer_sequence<int, values...>)
{
    return std::array{SpellEnumerator<static_cast<E>(values)>()...};
}

} // namespace detail

// The names of a scoped enumeration with values from 0 to 31, by value; unused values have an empty name.
template <typename E>
inline constexpr auto ENUM_NAMES = detail::SpellEnum<E>(std::make_integer_sequence<int, detail::MAX_ENUM_VALUES>());

template <typename E>
constexpr std::string_view EnumName(E value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < ENUM_NAMES<E>.size() ? ENUM_NAMES<E>[index] : std::string_view();
}
