<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!--
  CTest's record of a run (its JUnit file) as JSON, for CMake's
  parser (runs.cmake), one object a test in the record's order:
    {"timestamp": "<when the run started>", "tests": [{"name": "<test>",
     "status": "run|fail|notrun|disabled", "ctest": "<why CTest did not count it as run>",
     "reason": "<what follows the marker on the last line of its output that starts with it>"}, ...]}
  Each value is made one line (a tab or a line end becomes a space).
    xsltproc -stringparam marker '<marker>' record_as_json.xsl <record>
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:str="http://exslt.org/strings" extension-element-prefixes="str">
  <xsl:output method="text" encoding="UTF-8"/>
  <xsl:param name="marker"/>
  <xsl:template match="/">
    <xsl:text>{"timestamp": </xsl:text>
    <xsl:call-template name="string"><xsl:with-param name="text" select="testsuite/@timestamp"/></xsl:call-template>
    <xsl:text>, "tests": [</xsl:text>
    <xsl:for-each select="testsuite/testcase">
      <xsl:if test="position() != 1">, </xsl:if>
      <xsl:text>{"name": </xsl:text>
      <xsl:call-template name="string"><xsl:with-param name="text" select="@name"/></xsl:call-template>
      <xsl:text>, "status": </xsl:text>
      <xsl:call-template name="string"><xsl:with-param name="text" select="@status"/></xsl:call-template>
      <xsl:text>, "ctest": </xsl:text>
      <xsl:call-template name="string"><xsl:with-param name="text" select="skipped/@message"/></xsl:call-template>
      <xsl:text>, "reason": </xsl:text>
      <xsl:call-template name="string">
        <xsl:with-param name="text"
            select="substring-after(str:tokenize(system-out, '&#10;')[starts-with(., $marker)][last()], $marker)"/>
      </xsl:call-template>
      <xsl:text>}</xsl:text>
    </xsl:for-each>
    <xsl:text>]}&#10;</xsl:text>
  </xsl:template>
  <!-- A JSON string of one line: XML 1.0 text holds no control characters but these three. -->
  <xsl:template name="string">
    <xsl:param name="text"/>
    <xsl:text>"</xsl:text>
    <xsl:value-of select="str:replace(str:replace(translate($text, '&#9;&#10;&#13;', '   '), '\', '\\'), '&quot;', '\&quot;')"/>
    <xsl:text>"</xsl:text>
  </xsl:template>
</xsl:stylesheet>
