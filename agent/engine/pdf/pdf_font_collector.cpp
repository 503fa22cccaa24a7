#include "agent/engine/pdf/pdf_font_collector.h"

#include "agent/engine/pdf/pdf_font_name.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <vector>

namespace {

class FontWalk
{
public:
    explicit FontWalk(std::set<QString> &names) : m_names(names) {}

    void AddPage(const QPDFObjectHandle &page) { AddResources(inheritedResources(page)); }

    void Run()
    {
        while (!m_pending.empty()) {
            QPDFObjectHandle resources = m_pending.back();
            m_pending.pop_back();
            forEachEntry(resources.getKey("/Font"),
                         [this](const QPDFObjectHandle &font) { VisitFont(font); });
            forEachEntry(resources.getKey("/XObject"),
                         [this](const QPDFObjectHandle &xobject) { VisitXObject(xobject); });
        }
    }

private:
    template <typename Visit> static void forEachEntry(QPDFObjectHandle dictionary, Visit visit)
    {
        if (!dictionary.isDictionary())
            return;
        for (const std::string &key : dictionary.getKeys())
            visit(dictionary.getKey(key));
    }

    static QPDFObjectHandle inheritedResources(QPDFObjectHandle node)
    {
        std::set<QPDFObjGen> seen;
        while (node.isDictionary()) {
            QPDFObjectHandle resources = node.getKey("/Resources");
            if (resources.isDictionary())
                return resources;
            if (node.isIndirect() && !seen.insert(node.getObjGen()).second)
                break;
            node = node.getKey("/Parent");
        }
        return QPDFObjectHandle::newNull();
    }

    static QPDFObjectHandle nameObject(QPDFObjectHandle font)
    {
        if (font.getKey("/Subtype").isNameAndEquals("/Type0")) {
            QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
            if (descendants.isArray() && descendants.getArrayNItems() > 0) {
                QPDFObjectHandle descendant = descendants.getArrayItem(0);
                if (descendant.isDictionary() && descendant.getKey("/BaseFont").isName())
                    return descendant.getKey("/BaseFont");
            }
        }
        return font.getKey("/BaseFont");
    }

    bool FirstVisit(const QPDFObjectHandle &object)
    {
        return !object.isIndirect() || m_visited.insert(object.getObjGen()).second;
    }

    void AddResources(QPDFObjectHandle resources)
    {
        if (resources.isDictionary() && FirstVisit(resources))
            m_pending.push_back(resources);
    }

    void VisitFont(QPDFObjectHandle font)
    {
        if (!font.isDictionary() || !FirstVisit(font))
            return;
        QPDFObjectHandle name = nameObject(font);
        if (name.isName()) {
            const QString text = PdfFontName(name.getName());
            if (!text.isEmpty())
                m_names.insert(text);
        }
        if (font.getKey("/Subtype").isNameAndEquals("/Type3"))
            AddResources(font.getKey("/Resources"));
    }

    void VisitXObject(QPDFObjectHandle xobject)
    {
        if (!xobject.isStream() || !FirstVisit(xobject))
            return;
        QPDFObjectHandle dictionary = xobject.getDict();
        if (dictionary.getKey("/Subtype").isNameAndEquals("/Form"))
            AddResources(dictionary.getKey("/Resources"));
    }

    std::set<QString> &m_names;
    std::set<QPDFObjGen> m_visited;
    std::vector<QPDFObjectHandle> m_pending;
};

} // namespace

void CollectPdfFontNames(QPDF &pdf, std::set<QString> &names)
{
    FontWalk walk(names);
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages())
        walk.AddPage(page.getObjectHandle());
    walk.Run();
}
