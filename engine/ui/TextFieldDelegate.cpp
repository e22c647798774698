#include "engine/ui/TextFieldDelegate.h"

namespace engine {

TextFieldDelegate::~TextFieldDelegate() = default;

bool TextFieldDelegate::onTextFieldAttachWithIME(TextFieldTTF*)
{
    return false;
}

bool TextFieldDelegate::onTextFieldDetachWithIME(TextFieldTTF*)
{
    return false;
}

bool TextFieldDelegate::onTextFieldInsertText(TextFieldTTF*, const char*, int)
{
    return false;
}

bool TextFieldDelegate::onTextFieldDeleteBackward(TextFieldTTF*, const char*, int)
{
    return false;
}

}  // namespace engine
